<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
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
        <translation>Sair</translation>
    </message>
    <message>
        <source>GEN_Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>GEN_Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>GEN_Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>GEN_Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>GEN_Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>GEN_Complete</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>GEN_Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>GEN_CustomImage</source>
        <translation>Imagem personalizada</translation>
    </message>
    <message>
        <source>GEN_Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>GEN_InformationLbl</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>GEN_Login</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>GEN_None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>GEN_Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>GEN_OpenFile</source>
        <translation>Abrir ficheiro</translation>
    </message>
    <message>
        <source>GEN_Passphrase</source>
        <translation>Frase de acesso</translation>
    </message>
    <message>
        <source>GEN_Password</source>
        <translation>Palavra-passe</translation>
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
        <translation>Guardar ficheiro</translation>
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
        <translation>aqui</translation>
    </message>
</context>
<context>
    <name>DebugMode</name>
    <message>
        <source>Download</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Escolher pasta</translation>
    </message>
    <message>
        <source>Debug mode was not changed: the service's log level could not be set. It needs administrator rights, which were refused or not given in time.</source>
        <translation>O modo de depuração não foi alterado: não foi possível definir o nível de registo do serviço. São necessários direitos de administrador, que foram recusados ou não foram concedidos a tempo.</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <translation>Modo de depuração</translation>
    </message>
    <message>
        <source>Enable debug mode</source>
        <translation>Ativar o modo de depuração</translation>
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
        <translation>Pista vazia</translation>
    </message>
    <message>
        <source>Magnetic error</source>
        <translation>Erro magnético</translation>
    </message>
    <message>
        <source>MAG data error</source>
        <translation>Erro de dados magnéticos</translation>
    </message>
    <message>
        <source>Encode track(s)</source>
        <translation>Codificar pista(s)</translation>
    </message>
    <message>
        <source>Clear track(s)</source>
        <translation>Apagar pista(s)</translation>
    </message>
    <message>
        <source>Read track(s)</source>
        <translation>Ler pista(s)</translation>
    </message>
    <message>
        <source>Eject card</source>
        <translation>Ejetar cartão</translation>
    </message>
    <message>
        <source>Magnetic Encoding</source>
        <translation>Codificação magnética</translation>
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
        <translation>Tentar novamente</translation>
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
        <translation>Atualizações de software</translation>
    </message>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>Não desligue a(s) impressora(s) durante o processo de atualização!</translation>
    </message>
    <message>
        <source>%1 version %2 downloading...</source>
        <translation>A transferir %1 versão %2...</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) downloading...</source>
        <translation>%1: a transferir o firmware versão %2 (%3)...</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>A instalar %1 versão %2...</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) installing...</source>
        <translation>%1: a instalar o firmware versão %2 (%3)...</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Printer offline</source>
        <translation>Impressora offline</translation>
    </message>
    <message>
        <source>Check your printer connections (USB, Ethernet and power cables).</source>
        <translation>Verifique as ligações da impressora (cabos USB, Ethernet e de alimentação).</translation>
    </message>
    <message>
        <source>Device management initialization not complete</source>
        <translation>Inicialização da gestão de dispositivos incompleta</translation>
    </message>
    <message>
        <source>Please wait or click on "Cancel".</source>
        <translation>Aguarde ou clique em "Cancelar".</translation>
    </message>
    <message>
        <source>Status disabled - Printer online</source>
        <translation>Estado desativado - Impressora online</translation>
    </message>
    <message>
        <source>Not supervised by %1</source>
        <translation>Não supervisionada por %1</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronta</translation>
    </message>
    <message>
        <source>Printer busy</source>
        <translation>Impressora ocupada</translation>
    </message>
    <message>
        <source>You cannot print while the printer is busy. Please wait or click on "Cancel".</source>
        <translation>Não é possível imprimir enquanto a impressora está ocupada. Aguarde ou clique em "Cancelar".</translation>
    </message>
    <message>
        <source>System failure</source>
        <translation>Problema de comunicação com a impressora</translation>
    </message>
    <message>
        <source>Lamination module cleaning in progress</source>
        <translation>Limpeza do módulo de laminação em curso</translation>
    </message>
    <message>
        <source>Adjusting lamination module temperature</source>
        <translation>A ajustar a temperatura do módulo de laminação</translation>
    </message>
    <message>
        <source>Lamination module temperature adjustment in progress. Please wait.</source>
        <translation>Ajuste da temperatura do módulo de laminação em curso. Aguarde.</translation>
    </message>
    <message>
        <source>Lamination module firmware update in progress</source>
        <translation>Atualização do firmware do módulo de laminação em curso</translation>
    </message>
    <message>
        <source>Lamination module film close to the end</source>
        <translation>Película do módulo de laminação quase no fim</translation>
    </message>
    <message>
        <source>Lamination module film close to the end. Please arrange for replacement.</source>
        <translation>Película do módulo de laminação quase no fim. Prepare a substituição.</translation>
    </message>
    <message>
        <source>Lamination module film not recognized</source>
        <translation>Película do módulo de laminação não reconhecida</translation>
    </message>
    <message>
        <source>Lamination module film not recognised. Please contact your reseller.</source>
        <translation>Película do módulo de laminação não reconhecida. Contacte o seu revendedor.</translation>
    </message>
    <message>
        <source>Lamination in progress</source>
        <translation>Laminação em curso</translation>
    </message>
    <message>
        <source>Lamination module door open</source>
        <translation>Porta do módulo de laminação aberta</translation>
    </message>
    <message>
        <source>Lamination module door open. Please close the lamination module door.</source>
        <translation>Porta do módulo de laminação aberta. Feche a porta do módulo de laminação.</translation>
    </message>
    <message>
        <source>Lamination module output jammed</source>
        <translation>Saída do módulo de laminação encravada</translation>
    </message>
    <message>
        <source>The lamination output is jammed. Please remove cards and retry.</source>
        <translation>A saída de laminação está encravada. Retire os cartões e tente novamente.</translation>
    </message>
    <message>
        <source>Lamination module film completed</source>
        <translation>Película do módulo de laminação esgotada</translation>
    </message>
    <message>
        <source>Lamination module film completed. Please replace the film.</source>
        <translation>Película do módulo de laminação esgotada. Substitua a película.</translation>
    </message>
    <message>
        <source>Film incompatible with lamination module</source>
        <translation>Película incompatível com o módulo de laminação</translation>
    </message>
    <message>
        <source>Film not compatible with lamination module. Please contact your reseller.</source>
        <translation>Película não compatível com o módulo de laminação. Contacte o seu revendedor.</translation>
    </message>
    <message>
        <source>No film in lamination module</source>
        <translation>Sem película no módulo de laminação</translation>
    </message>
    <message>
        <source>No film in lamination module. Please insert a lamination film.</source>
        <translation>Sem película no módulo de laminação. Insira uma película de laminação.</translation>
    </message>
    <message>
        <source>Lamination module door open during lamination</source>
        <translation>Porta do módulo de laminação aberta durante a laminação</translation>
    </message>
    <message>
        <source>The lamination module door was opened during the lamination process. Please close it and retry.</source>
        <translation>A porta do módulo de laminação foi aberta durante o processo de laminação. Feche-a e tente novamente.</translation>
    </message>
    <message>
        <source>Lamination module mechanical error</source>
        <translation>Erro mecânico do módulo de laminação</translation>
    </message>
    <message>
        <source>A mechanical error has occurred in the lamination module.</source>
        <translation>Ocorreu um erro mecânico no módulo de laminação.</translation>
    </message>
    <message>
        <source>Lamination module temperature error</source>
        <translation>Erro de temperatura do módulo de laminação</translation>
    </message>
    <message>
        <source>The lamination module has encountered a temperature error.</source>
        <translation>Ocorreu um erro durante o ajuste da temperatura do módulo de laminação. Aguarde o ajuste da temperatura. Se o problema persistir, contacte o seu revendedor.</translation>
    </message>
    <message>
        <source>Lamination module film problem</source>
        <translation>Problema na película do módulo de laminação</translation>
    </message>
    <message>
        <source>Lamination module film problem. The film is cut or stuck to the card.</source>
        <translation>Problema na película do módulo de laminação. A película está cortada ou colada ao cartão.</translation>
    </message>
    <message>
        <source>Incompatible parameter</source>
        <translation>Parâmetro incompatível</translation>
    </message>
    <message>
        <source>This resolution parameter is not compatible with this printer and/or ribbon.</source>
        <translation>Este parâmetro de resolução não é compatível com esta impressora e/ou fita.</translation>
    </message>
    <message>
        <source>Single-sided printer</source>
        <translation>Impressora de uma face</translation>
    </message>
    <message>
        <source>Your single-sided printer cannot print your dual-sided design.</source>
        <translation>A sua impressora de uma face não pode imprimir o seu design frente e verso.</translation>
    </message>
    <message>
        <source>Magnetic encoding option not installed</source>
        <translation>Opção de codificação magnética não instalada</translation>
    </message>
    <message>
        <source>To continue printing without magnetic encoding, click on "Retry".</source>
        <translation>Para continuar a imprimir sem codificação magnética, clique em "Tentar novamente".</translation>
    </message>
    <message>
        <source>Regular cleaning required</source>
        <translation>Limpeza regular necessária</translation>
    </message>
    <message>
        <source>Printer cleaning required.</source>
        <translation>É necessária a limpeza da impressora.</translation>
    </message>
    <message>
        <source>Regular cleaning mandatory</source>
        <translation>Limpeza regular obrigatória</translation>
    </message>
    <message>
        <source>Click on "Cancel" and proceed with cleaning immediately. If you wish to continue anyway, this will void the print head warranty.</source>
        <translation>Clique em "Cancelar" e proceda imediatamente à limpeza. Se pretender continuar mesmo assim, a garantia da cabeça de impressão será anulada.</translation>
    </message>
    <message>
        <source>Advanced cleaning required</source>
        <translation>Limpeza avançada necessária</translation>
    </message>
    <message>
        <source>Printer advanced cleaning is required.</source>
        <translation>É necessária a limpeza avançada da impressora.</translation>
    </message>
    <message>
        <source>Regular cleaning mandatory - No card issuance allowed by the system</source>
        <translation>Limpeza regular obrigatória - O sistema não permite a emissão de cartões</translation>
    </message>
    <message>
        <source>Click on "Cancel" and proceed with cleaning immediately.</source>
        <translation>Clique em "Cancelar" e proceda imediatamente à limpeza.</translation>
    </message>
    <message>
        <source>Cleaning in progress</source>
        <translation>Limpeza em curso</translation>
    </message>
    <message>
        <source>Retransfert film close to the end</source>
        <translation>Película de retransferência quase no fim</translation>
    </message>
    <message>
        <source>Retransfert film close to the end. Please arrange for replacement.</source>
        <translation>Película de retransferência quase no fim. Prepare a substituição.</translation>
    </message>
    <message>
        <source>Retransfert film not identified</source>
        <translation>Película de retransferência não identificada</translation>
    </message>
    <message>
        <source>Retransfer film identification impossible. Please contact your reseller.</source>
        <translation>Impossível identificar a película de retransferência. Contacte o seu revendedor.</translation>
    </message>
    <message>
        <source>Encoding in progress</source>
        <translation>Codificação em curso</translation>
    </message>
    <message>
        <source>Card feeder almost empty</source>
        <translation>Alimentador de cartões quase vazio</translation>
    </message>
    <message>
        <source>The card feeder is almost empty, please refill.</source>
        <translation>O alimentador de cartões está quase vazio. Reabasteça-o.</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Impressão em curso</translation>
    </message>
    <message>
        <source>Preheating of the printer</source>
        <translation>Pré-aquecimento da impressora</translation>
    </message>
    <message>
        <source>Printer temperature adjustment in progress. Please wait.</source>
        <translation>Ajuste da temperatura da impressora em curso. Aguarde.</translation>
    </message>
    <message>
        <source>Ribbon close to the end</source>
        <translation>Fita quase no fim</translation>
    </message>
    <message>
        <source>QVL2_Notifier_RibbonCloseEnd_Text</source>
        <translation>QVL2_Notifier_RibbonCloseEnd_Text</translation>
    </message>
    <message>
        <source>Printer in Standby mode</source>
        <translation>Impressora em modo de espera</translation>
    </message>
    <message>
        <source>Printer in sleep mode</source>
        <translation>Impressora em modo de suspensão</translation>
    </message>
    <message>
        <source>Press printer's push button.</source>
        <translation>Prima o botão da impressora.</translation>
    </message>
    <message>
        <source>Ribbon not recognized</source>
        <translation>Fita não reconhecida</translation>
    </message>
    <message>
        <source>Your ribbon was not recognised. A manual setting of the ribbon is necessary.</source>
        <translation>A fita não foi reconhecida. É necessário definir a fita manualmente.</translation>
    </message>
    <message>
        <source>Ribbon identification impossible. Please contact your reseller.</source>
        <translation>Impossível identificar a fita. Contacte o seu revendedor.</translation>
    </message>
    <message>
        <source>Firmware update in progress</source>
        <translation>Atualização do firmware em curso</translation>
    </message>
    <message>
        <source>Ribbon not valid</source>
        <translation>Fita inválida</translation>
    </message>
    <message>
        <source>Ribbon not compatible with your printer. Less than 50 printouts remaining. Please contact your reseller.</source>
        <translation>Fita não compatível com a impressora. Restam menos de 50 impressões. Contacte o seu revendedor.</translation>
    </message>
    <message>
        <source>Retransfert film not valid</source>
        <translation>Película de retransferência inválida</translation>
    </message>
    <message>
        <source>Compatibility problem between retransfert film and printer. Please contact your reseller.</source>
        <translation>Problema de compatibilidade entre a película de retransferência e a impressora. Contacte o seu revendedor.</translation>
    </message>
    <message>
        <source>Compatibility problem between retransfert film and printer. Less than 50 printouts remaining. Please contact your reseller.</source>
        <translation>Problema de compatibilidade entre a película de retransferência e a impressora. Restam menos de 50 impressões. Contacte o seu revendedor.</translation>
    </message>
    <message>
        <source>Ribbon not compatible with your printer. Please contact your reseller.</source>
        <translation>Fita não compatível com a impressora. Contacte o seu revendedor.</translation>
    </message>
    <message>
        <source>Waiting for card removing</source>
        <translation>A aguardar a remoção do cartão</translation>
    </message>
    <message>
        <source>Please remove the card manually.</source>
        <translation>Retire o cartão manualmente.</translation>
    </message>
    <message>
        <source>Retransfert film end</source>
        <translation>Fim da película de retransferência</translation>
    </message>
    <message>
        <source>Retransfert film, please replace by a new one.</source>
        <translation>Película de retransferência esgotada: substitua-a por uma nova.</translation>
    </message>
    <message>
        <source>Retransfert film incompatible with this printer model</source>
        <translation>Película de retransferência incompatível com este modelo de impressora</translation>
    </message>
    <message>
        <source>The retransfert film inserted cannot work with this printer model.</source>
        <translation>A película de retransferência inserida não funciona com este modelo de impressora.</translation>
    </message>
    <message>
        <source>Cooling in progress</source>
        <translation>Arrefecimento em curso</translation>
    </message>
    <message>
        <source>Printer cooling in progress.</source>
        <translation>Arrefecimento da impressora em curso.</translation>
    </message>
    <message>
        <source>Cover open</source>
        <translation>Tampa aberta</translation>
    </message>
    <message>
        <source>Close your printer cover.</source>
        <translation>Feche a tampa da impressora.</translation>
    </message>
    <message>
        <source>Feeder empty</source>
        <translation>Alimentador vazio</translation>
    </message>
    <message>
        <source>Please insert cards into the feeder.</source>
        <translation>Insira cartões no alimentador.</translation>
    </message>
    <message>
        <source>Output hopper Full</source>
        <translation>Bandeja de saída cheia</translation>
    </message>
    <message>
        <source>Please remove all the printed cards from the output hopper to resume printing.</source>
        <translation>Retire todos os cartões impressos da bandeja de saída para retomar a impressão.</translation>
    </message>
    <message>
        <source>No retransfert film</source>
        <translation>Sem película de retransferência</translation>
    </message>
    <message>
        <source>Replace the retransfert film.</source>
        <translation>Substitua a película de retransferência.</translation>
    </message>
    <message>
        <source>No ribbon</source>
        <translation>Sem fita</translation>
    </message>
    <message>
        <source>Replace the ribbon of your printer.</source>
        <translation>Substitua a fita da impressora.</translation>
    </message>
    <message>
        <source>Power supply</source>
        <translation>Fonte de alimentação</translation>
    </message>
    <message>
        <source>Please use the power supply that has been delivered with the printer in order to not damage the printer and  print quality (24 V voltage).</source>
        <translation>Utilize a fonte de alimentação fornecida com a impressora para não danificar a impressora nem a qualidade de impressão (tensão de 24 V).</translation>
    </message>
    <message>
        <source>Communication locked</source>
        <translation>Comunicação bloqueada</translation>
    </message>
    <message>
        <source>Printer communication locked.
Please contact your reseller.</source>
        <translation>Comunicação da impressora bloqueada.
Contacte o seu revendedor.</translation>
    </message>
    <message>
        <source>Reject box cover open</source>
        <translation>Tampa da caixa de rejeição aberta</translation>
    </message>
    <message>
        <source>Close your printer reject box cover.</source>
        <translation>Feche a tampa da caixa de rejeição da impressora.</translation>
    </message>
    <message>
        <source>Reject Box full</source>
        <translation>Caixa de rejeição cheia</translation>
    </message>
    <message>
        <source>Please remove all the cards from the reject hopper to resume printing.</source>
        <translation>Retire todos os cartões da caixa de rejeição para retomar a impressão.</translation>
    </message>
    <message>
        <source>Ribbon detected not compatible with Rewrite printing</source>
        <translation>Fita detetada incompatível com a impressão Rewrite</translation>
    </message>
    <message>
        <source>There is a ribbon in the printer that is not compatible with Rewrite printing. Please remove the ribbon from the printer and retry.</source>
        <translation>Existe uma fita na impressora que não é compatível com a impressão Rewrite. Retire a fita da impressora e tente novamente.</translation>
    </message>
    <message>
        <source>Ribbon completed</source>
        <translation>Fita esgotada</translation>
    </message>
    <message>
        <source>QVL2_Notifier_RibbonCompleted_Text</source>
        <translation>QVL2_Notifier_RibbonCompleted_Text</translation>
    </message>
    <message>
        <source>Ribbon incompatible with this printer model</source>
        <translation>Fita incompatível com este modelo de impressora</translation>
    </message>
    <message>
        <source>The ribbon inserted cannot work with this printer model.</source>
        <translation>A fita inserida não funciona com este modelo de impressora.</translation>
    </message>
    <message>
        <source>Waiting for a card insertion</source>
        <translation>A aguardar a inserção de um cartão</translation>
    </message>
    <message>
        <source>Please insert at least one card manually in the manual feeder or in the printer feeder.</source>
        <translation>Insira manualmente pelo menos um cartão no alimentador manual ou no alimentador da impressora.</translation>
    </message>
    <message>
        <source>Retransfert film installed is incompatible with settings</source>
        <translation>A película de retransferência instalada é incompatível com as definições</translation>
    </message>
    <message>
        <source>The retransfer film installed does not correspond to the manually defined settings. Printing cannot take place.</source>
        <translation>A película de retransferência instalada não corresponde às definições manuais. Não é possível imprimir.</translation>
    </message>
    <message>
        <source>Ribbon installed is incompatible with settings</source>
        <translation>A fita instalada é incompatível com as definições</translation>
    </message>
    <message>
        <source>The inserted ribbon does not match to the settings defined manually. Printing cannot be perfomed.</source>
        <translation>A fita inserida não corresponde às definições manuais. Não é possível imprimir.</translation>
    </message>
    <message>
        <source>Magnetic encoding error</source>
        <translation>Erro de codificação magnética</translation>
    </message>
    <message>
        <source>Magnetic encoding failed on this card, please check the cards position in the feeder.</source>
        <translation>A codificação magnética falhou neste cartão. Verifique a posição dos cartões no alimentador.</translation>
    </message>
    <message>
        <source>Card ejection error</source>
        <translation>Erro de ejeção do cartão</translation>
    </message>
    <message>
        <source>Error during manual card ejection (time limit for removing manually the card has expired or card has been ejected into the defined slot: reject box or hopper).</source>
        <translation>Erro durante a ejeção manual do cartão (o tempo limite para retirar manualmente o cartão expirou ou o cartão foi ejetado para a saída definida: caixa de rejeição ou bandeja de saída).</translation>
    </message>
    <message>
        <source>Retransfert film problem</source>
        <translation>Problema na película de retransferência</translation>
    </message>
    <message>
        <source>The retransfert film is cut.</source>
        <translation>A película de retransferência está cortada.</translation>
    </message>
    <message>
        <source>Cover open error</source>
        <translation>Erro de tampa aberta</translation>
    </message>
    <message>
        <source>The cover was opened during the printing. Please close the cover and click on "Retry".</source>
        <translation>A tampa foi aberta durante a impressão. Feche a tampa e clique em "Tentar novamente".</translation>
    </message>
    <message>
        <source>Printing not supported</source>
        <translation>Impressão não suportada</translation>
    </message>
    <message>
        <source>Printing cannot be performed because this function is not supported by the printer.</source>
        <translation>Não é possível imprimir porque esta função não é suportada pela impressora.</translation>
    </message>
    <message>
        <source>Card feed problem</source>
        <translation>Problema na alimentação de cartões</translation>
    </message>
    <message>
        <source>Please check cards presence, position in the card feeder and gauge adjustment.</source>
        <translation>Verifique a presença dos cartões, a sua posição no alimentador e o ajuste do regulador de espessura.</translation>
    </message>
    <message>
        <source>Temperature error</source>
        <translation>Erro de temperatura</translation>
    </message>
    <message>
        <source>Print head temperature is too high. Please wait until it cools down.</source>
        <translation>A temperatura da cabeça de impressão é demasiado elevada. Aguarde até arrefecer.</translation>
    </message>
    <message>
        <source>Invalid format on magnetic encoding.</source>
        <translation>Formato inválido na codificação magnética.</translation>
    </message>
    <message>
        <source>Mechanical error</source>
        <translation>Erro mecânico</translation>
    </message>
    <message>
        <source>A mechanical error has occurred.</source>
        <translation>Ocorreu um erro mecânico.</translation>
    </message>
    <message>
        <source>Card insertion error</source>
        <translation>Erro de inserção do cartão</translation>
    </message>
    <message>
        <source>The time limit for inserting a card has expired. Printing will be cancelled.</source>
        <translation>O tempo limite para inserir um cartão expirou. A impressão será cancelada.</translation>
    </message>
    <message>
        <source>Magnetic track reading error.</source>
        <translation>Erro de leitura da pista magnética.</translation>
    </message>
    <message>
        <source>Retransfer temperature error</source>
        <translation>Erro de temperatura de retransferência</translation>
    </message>
    <message>
        <source>An error has been encountered during the temperature adjustment process of the retransfer. Please wait for temperature adjustement. If the problem persists, please contact your reseller.</source>
        <translation>Ocorreu um erro durante o ajuste da temperatura de retransferência. Aguarde o ajuste da temperatura. Se o problema persistir, contacte o seu revendedor.</translation>
    </message>
    <message>
        <source>Ribbon problem</source>
        <translation>Problema na fita</translation>
    </message>
    <message>
        <source>The ribbon is cut or stuck to the card.</source>
        <translation>A fita está cortada ou colada ao cartão.</translation>
    </message>
    <message>
        <source>Error in the check process after magnetic encoding of the card.</source>
        <translation>Erro na verificação após a codificação magnética do cartão.</translation>
    </message>
    <message>
        <source>Feeder open</source>
        <translation>Alimentador aberto</translation>
    </message>
    <message>
        <source>Please close the printer feeder to resume printing.</source>
        <translation>Feche o alimentador da impressora para retomar a impressão.</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Laminator_Cleaning_Title</source>
        <translation>Limpeza do módulo de laminação necessária</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Laminator_Cleaning_Msg</source>
        <translation>O módulo de laminação tem de ser limpo.</translation>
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
        <translation>Frente</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Verso</translation>
    </message>
    <message>
        <source>Differentiate the settings per side (Front / Back)</source>
        <translation>Diferenciar as definições por face (Frente / Verso)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsSettingsWidget_Title</source>
        <translation>Gestão de cores</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsSettings_Title</source>
        <translation>Definições de cor</translation>
    </message>
    <message>
        <source>Black settings</source>
        <translation>Definições de preto</translation>
    </message>
    <message>
        <source>Monochrome settings</source>
        <translation>Definições monocromáticas</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_InfoPanel_Text</source>
        <translation>Se o seu design incluir fotografias ou imagens com elementos pretos, recomendamos que crie áreas personalizadas com impressão em preto composto (painéis YMC) sobre a área da fotografia ou imagem para ajustar e otimizar o resultado da impressão (disponível em "Definições avançadas").</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_WarningPanel_Text%1</source>
        <translation>Para beneficiar das funcionalidades mais recentes nas configurações de cor, tem de ter a versão de firmware 4.0.6.12 ou superior.
Para atualizar o firmware, clique %1.</translation>
    </message>
    <message>
        <source>GEN_here</source>
        <translation>aqui</translation>
    </message>
</context>
<context>
    <name>GraphicalProcessing</name>
    <message>
        <source>Enable automatic card preloading</source>
        <translation>Ativar o pré-carregamento automático de cartões</translation>
    </message>
    <message>
        <source>Print speed optimization</source>
        <translation>Otimização da velocidade de impressão</translation>
    </message>
    <message>
        <source>Printing mode</source>
        <translation>Modo de impressão</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápido</translation>
    </message>
    <message>
        <source>Optimises card production flow:
- Standard: Good balance between printing time and quality (default setting).
- Fast: Reduced and optimised printing time, but potential impact on printing quality.</source>
        <translation>Otimiza o fluxo de produção de cartões:
- Padrão: bom equilíbrio entre tempo e qualidade de impressão (predefinição).
- Rápido: tempo de impressão reduzido e otimizado, mas com possível impacto na qualidade de impressão.</translation>
    </message>
    <message>
        <source>Card pre-loading</source>
        <translation>Pré-carregamento de cartões</translation>
    </message>
    <message>
        <source>Optimises printing time by pre-loading cards in the printer once the previous one is printed.</source>
        <translation>Otimiza o tempo de impressão ao pré-carregar cartões na impressora assim que o anterior é impresso.</translation>
    </message>
    <message>
        <source>Monochrome print speed</source>
        <translation>Velocidade de impressão monocromática</translation>
    </message>
    <message>
        <source>Optimises printing time by adjusting print speed (monochrome ribbons only).</source>
        <translation>Otimiza o tempo de impressão ao ajustar a velocidade de impressão (apenas fitas monocromáticas).</translation>
    </message>
</context>
<context>
    <name>HelpCentralWidget</name>
    <message>
        <source>Lamination module</source>
        <translation>Módulo de laminação</translation>
    </message>
    <message>
        <source>Documentation and videos</source>
        <translation>Documentação e vídeos</translation>
    </message>
    <message>
        <source>Product informations</source>
        <translation>Informações do produto</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>Software versions</source>
        <translation>Versões de software</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Manutenção</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Limpeza</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>Substituição da cabeça de impressão</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTestsTitle</source>
        <translation>Testes da impressora</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTestsTitle</source>
        <translation>Testes de impressão</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTestsTitle</source>
        <translation>Testes de codificação</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiagTitle</source>
        <translation>Suporte e diagnóstico</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterComTitle</source>
        <translation>Comunicação com a impressora</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatusTitle</source>
        <translation>Estado da impressora</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTestsTitle</source>
        <translation>Testes mecânicos</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettingsTitle</source>
        <translation>Ajuste do deslocamento</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewerTitle</source>
        <translation>Pré-visualização de ficheiros PRN</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Registo de eventos</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_AdvancedToolsToggleLbl</source>
        <translation>Mostrar ferramentas de suporte avançadas</translation>
    </message>
</context>
<context>
    <name>HomePageCentralWidget</name>
    <message>
        <source>Next cleaning in</source>
        <translation>Próxima limpeza em</translation>
    </message>
    <message>
        <source>Total cards printed:</source>
        <translation>Total de cartões impressos:</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 cartões</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>Módulo de laminação</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Fita</translation>
    </message>
    <message>
        <source>Rewrite configuration enabled</source>
        <translation>Configuração Rewrite ativada</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Atualizações de software</translation>
    </message>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>Ocorreram erros durante o processo de atualização:</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>Os seguintes componentes foram atualizados com êxito:</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>NoTransferPage</name>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Verso</translation>
    </message>
</context>
<context>
    <name>NuvCustomAreasWidget</name>
    <message>
        <source>Select card background</source>
        <translation>Selecionar o fundo do cartão</translation>
    </message>
    <message>
        <source>Images (*.bmp *.png *.jpg *.jpeg)</source>
        <translation>Imagens (*.bmp *.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateAreaBtn</source>
        <translation>Criar uma área</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateTextAreaBtn</source>
        <translation>Criar uma área de texto</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_DeleteAreasBtn</source>
        <translation>Eliminar as áreas</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_OrientationBtn</source>
        <translation>Virar o cartão</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_ShowTemplateBtn</source>
        <translation>Mostrar um modelo</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_RemoveTemplateBtn</source>
        <translation>Remover o modelo</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_GridToggle</source>
        <translation>Mostrar a grelha</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKAreaBtn</source>
        <translation>Criar área personalizada (K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCAreaBtn</source>
        <translation>Criar área personalizada (YMC)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKArea_Tooltip</source>
        <translation>As áreas que desenhar no cartão são impressas em preto real (painel K).</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCArea_Tooltip</source>
        <translation>As áreas que desenhar no cartão são impressas em preto composto (painéis YMC).</translation>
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
        <translation>Processamento em curso. Aguarde.</translation>
    </message>
    <message>
        <source>Printing in progress, please wait.</source>
        <translation>Impressão em curso. Aguarde.</translation>
    </message>
    <message>
        <source>Print start position (X):</source>
        <translation>Posição inicial de impressão (X):</translation>
    </message>
    <message>
        <source>Number of horizontal lines (Nl):</source>
        <translation>Número de linhas horizontais (Nl):</translation>
    </message>
    <message>
        <source>Print start position (Y):</source>
        <translation>Posição inicial de impressão (Y):</translation>
    </message>
    <message>
        <source>Number of vertical lines (Nw):</source>
        <translation>Número de linhas verticais (Nw):</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NewValuesBtn</source>
        <translation>Definir novos valores</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_TestCardBtn</source>
        <translation>Imprimir um cartão de teste</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_RestorePreviousValuesBtn</source>
        <translation>Repor valores anteriores</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_RestoreFactoryValuesBtn</source>
        <translation>Repor valores de fábrica</translation>
    </message>
</context>
<context>
    <name>OverlayPage</name>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Verso</translation>
    </message>
    <message>
        <source>The current configuration does not allow a complete protection of the card.</source>
        <translation>A configuração atual não permite uma proteção completa do cartão.</translation>
    </message>
    <message>
        <source>The current configuration does not allow a complete protection of the card.
The use of a lamination module is recommended in order to protect the card and prevent any possible damage.</source>
        <translation>A configuração atual não permite uma proteção completa do cartão.
Recomenda-se a utilização de um módulo de laminação para proteger o cartão e evitar possíveis danos.</translation>
    </message>
</context>
<context>
    <name>PrintHeadReplacement</name>
    <message>
        <source>To replace the print head, please follow and complete the following steps:</source>
        <translation>Para substituir a cabeça de impressão, siga e conclua os passos seguintes:</translation>
    </message>
    <message>
        <source>1. Disconnect the printer from the mains.</source>
        <translation>1. Desligue a impressora da corrente elétrica.</translation>
    </message>
    <message>
        <source>2. Note the serial number of the new printhead (number starting with 3 digits such as "123-XXXXX")</source>
        <translation>2. Anote o número de série da nova cabeça de impressão (número que começa por 3 algarismos, como "123-XXXXX")</translation>
    </message>
    <message>
        <source>3. Proceed to the change of the print head%1.</source>
        <translation>3. Proceda à substituição da cabeça de impressão%1.</translation>
    </message>
    <message>
        <source> (it is recommended to contact your reseller to perform this operation)</source>
        <translation> (recomenda-se que contacte o seu revendedor para realizar esta operação)</translation>
    </message>
    <message>
        <source>4. Turn the printer back on.</source>
        <translation>4. Volte a ligar a impressora.</translation>
    </message>
    <message>
        <source>5. Enter the print head serial number and click on "Validate" option.</source>
        <translation>5. Introduza o número de série da cabeça de impressão e clique em "Validar".</translation>
    </message>
    <message>
        <source>Enter serial number</source>
        <translation>Introduza o número de série</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Validar</translation>
    </message>
    <message>
        <source>6. Please clean your printer:</source>
        <translation>6. Limpe a impressora:</translation>
    </message>
    <message>
        <source>Start a regular cleaning</source>
        <translation>Iniciar uma limpeza regular</translation>
    </message>
    <message>
        <source>Start an advanced cleaning</source>
        <translation>Iniciar uma limpeza avançada</translation>
    </message>
    <message>
        <source>Warning: in order to maintain the warranty of the print head, a cleaning of the printer is mandatory.</source>
        <translation>Aviso: para manter a garantia da cabeça de impressão, é obrigatório limpar a impressora.</translation>
    </message>
    <message>
        <source>Periodic cleaning may be sufficient, although advanced cleaning is preferred and recommended.</source>
        <translation>Uma limpeza regular pode ser suficiente, mas é preferível e recomendada uma limpeza avançada.</translation>
    </message>
    <message>
        <source>The printer did not store the kit number and has not been restarted. Check the number and click on "Validate" again.</source>
        <translation>A impressora não guardou o número do kit e não foi reiniciada. Verifique o número e clique novamente em "Validar".</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>Substituição da cabeça de impressão</translation>
    </message>
</context>
<context>
    <name>PrinterCommandPrompting</name>
    <message>
        <source>Timeout expired</source>
        <translation>Tempo limite excedido</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Sem resposta</translation>
    </message>
    <message>
        <source>Printer command</source>
        <translation>Comando da impressora</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Comando:</translation>
    </message>
    <message>
        <source>Execute command</source>
        <translation>Executar comando</translation>
    </message>
    <message>
        <source>Response time (seconds)</source>
        <translation>Tempo de resposta (segundos)</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Resposta:</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterCom_RestartLbl</source>
        <translation>Reinício da impressora</translation>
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
        <translation>Dupla face (módulo de viragem)</translation>
    </message>
    <message>
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>Ethernet connection mode</source>
        <translation>Modo de ligação Ethernet</translation>
    </message>
    <message>
        <source>WiFi connection mode</source>
        <translation>Modo de ligação Wi-Fi</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>Módulo de laminação</translation>
    </message>
    <message>
        <source>Magnetic encoder</source>
        <translation>Codificador magnético</translation>
    </message>
    <message>
        <source>Smart encoder</source>
        <translation>Codificador de chip</translation>
    </message>
    <message>
        <source>Contactless encoder</source>
        <translation>Codificador sem contacto</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Digitalizador</translation>
    </message>
    <message>
        <source>Lisquel</source>
        <translation>Lisquel</translation>
    </message>
    <message>
        <source>Mechanical / Electro mechanical lock</source>
        <translation>Fecho mecânico / eletromecânico</translation>
    </message>
    <message>
        <source>QVL2_Manager_HomePage_PrinterInfo_SoftwareVersion_Lbl</source>
        <translation>Versão do software:</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_MinimalInstallation_Lbl</source>
        <translation>Instalação mínima</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_StandardInstallation_Lbl</source>
        <translation>Instalação padrão</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Printer firmware:</source>
        <translation>Firmware da impressora:</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>Firmware do LCD:</translation>
    </message>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>Firmware gráfico do LCD:</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>Firmware do módulo de laminação 1:</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>Firmware do módulo de laminação 2:</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>Firmware do digitalizador:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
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
        <translation>Perfil de cor %1</translation>
    </message>
    <message>
        <source>Color profile</source>
        <translation>Perfil de cor</translation>
    </message>
    <message>
        <source>Do not apply</source>
        <translation>Não aplicar</translation>
    </message>
    <message>
        <source>Standard profile (%1)</source>
        <translation>Perfil padrão (%1)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorProfile_AdobeProfileLbl</source>
        <translation>Perfil Adobe</translation>
    </message>
    <message>
        <source>Load profile</source>
        <translation>Carregar perfil</translation>
    </message>
</context>
<context>
    <name>RefusedWriteNotice</name>
    <message>
        <source>The printer did not accept the new value: the value the printer works with is shown again.</source>
        <translation>A impressora não aceitou o novo valor: é novamente apresentado o valor com que a impressora trabalha.</translation>
    </message>
    <message>
        <source>The print queue did not accept the new value: the value the queue keeps is shown again.</source>
        <translation>A fila de impressão não aceitou o novo valor: o valor que ela mantém é mostrado novamente.</translation>
    </message>
    <message>
        <source>The printer's settings files did not take the new value: the value they keep is shown again.</source>
        <translation>Os arquivos de configuração da impressora não aceitaram o novo valor: o valor que eles mantêm é mostrado novamente.</translation>
    </message>
</context>
<context>
    <name>RestartPrinterControlWidget</name>
    <message>
        <source>Printer cleaning and print head warranty</source>
        <translation>Limpeza da impressora e garantia da cabeça de impressão</translation>
    </message>
    <message>
        <source>In order to maintain the print head warranty, cleaning of the printer is mandatory (periodic cleaning may be sufficient, although advanced cleaning is recommended).</source>
        <translation>Para manter a garantia da cabeça de impressão, é obrigatório limpar a impressora (uma limpeza regular pode ser suficiente, mas recomenda-se uma limpeza avançada).</translation>
    </message>
    <message>
        <source>An automatic restart of the printer will be performed.</source>
        <translation>A impressora será reiniciada automaticamente.</translation>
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
        <translation>Retransferência</translation>
    </message>
</context>
<context>
    <name>RetransfertPage</name>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Verso</translation>
    </message>
    <message>
        <source>The retransfer temperature value currently defined may reduce the life of the heating roller.
It is recommended not to exceed the value of 12 to extend the life of the heating roller.</source>
        <translation>O valor de temperatura de retransferência atualmente definido pode reduzir a vida útil do rolo de aquecimento.
Recomenda-se não exceder o valor 12 para prolongar a vida útil do rolo de aquecimento.</translation>
    </message>
</context>
<context>
    <name>RewritableCardsOptions</name>
    <message>
        <source>Printing mode</source>
        <translation>Modo de impressão</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>Tipo de cartão</translation>
    </message>
    <message>
        <source>Options for rewritable cards</source>
        <translation>Opções para cartões regraváveis</translation>
    </message>
    <message>
        <source>D2T2 printing</source>
        <translation>Impressão D2T2</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Rewrite</translation>
    </message>
    <message>
        <source>Nuvara rewritable cards (C7342 - Black)</source>
        <translation>Cartões regraváveis Nuvara (C7342 - Preto)</translation>
    </message>
    <message>
        <source>Nuvara rewritable cards (C7341 - Blue)</source>
        <translation>Cartões regraváveis Nuvara (C7341 - Azul)</translation>
    </message>
    <message>
        <source>Custom rewritable cards (Front)</source>
        <translation>Cartões regraváveis personalizados (Frente)</translation>
    </message>
    <message>
        <source>Custom rewritable cards (Front &amp; Back)</source>
        <translation>Cartões regraváveis personalizados (Frente e Verso)</translation>
    </message>
</context>
<context>
    <name>RewritePage</name>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Verso</translation>
    </message>
    <message>
        <source>Differentiate the settings per side (Front / Back)</source>
        <translation>Diferenciar as definições por face (Frente / Verso)</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Printer configuration incompatible with the requested printing mode!</source>
        <translation>Configuração da impressora incompatível com o modo de impressão pedido!</translation>
    </message>
    <message>
        <source>To activate the "D2T2" printing mode, you must insert a ribbon in the printer and insert standard cards (non-rewritable) in the printer feeder. Please check that these conditions are met and try again.</source>
        <translation>Para ativar o modo de impressão "D2T2", tem de inserir uma fita na impressora e colocar cartões padrão (não regraváveis) no alimentador da impressora. Verifique se estas condições estão cumpridas e tente novamente.</translation>
    </message>
    <message>
        <source>To activate the "Rewrite" printing mode, you must remove the ribbon from the printer and insert rewritable cards in the printer feeder. Please check that these conditions are met and try again.</source>
        <translation>Para ativar o modo de impressão "Rewrite", tem de retirar a fita da impressora e colocar cartões regraváveis no alimentador da impressora. Verifique se estas condições estão cumpridas e tente novamente.</translation>
    </message>
</context>
<context>
    <name>SaveMailTo</name>
    <message>
        <source>Save file</source>
        <translation>Guardar ficheiro</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Ficheiros de texto (*.txt)</translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Send by email</source>
        <translation>Enviar por e-mail</translation>
    </message>
</context>
<context>
    <name>ScannerOptions</name>
    <message>
        <source>Please, select a directory for scanned images storage</source>
        <translation>Selecione uma pasta para guardar as imagens digitalizadas</translation>
    </message>
    <message>
        <source>Scanner options</source>
        <translation>Opções do digitalizador</translation>
    </message>
    <message>
        <source>Scanned images repository</source>
        <translation>Pasta das imagens digitalizadas</translation>
    </message>
    <message>
        <source>Sides to save</source>
        <translation>Faces a guardar</translation>
    </message>
    <message>
        <source>Front / Back</source>
        <translation>Frente / Verso</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Verso</translation>
    </message>
</context>
<context>
    <name>TechnicalCardWidget</name>
    <message>
        <source>Technical test card printing</source>
        <translation>Impressão do cartão de teste técnico</translation>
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
        <translation>Os cartões de teste técnico servem para imprimir e verificar informações técnicas sobre a impressora e as impressões (número de série, versão do firmware, informações de limpeza, deslocamento, etc.).</translation>
    </message>
    <message>
        <source>The test card was not printed</source>
        <translation>O cartão de teste não foi impresso</translation>
    </message>
    <message>
        <source>The printer did not print the technical test card. Check the printer, then try again.</source>
        <translation>A impressora não imprimiu o cartão de teste técnico. Verifique a impressora e tente novamente.</translation>
    </message>
</context>
<context>
    <name>UVEffectWidget</name>
    <message>
        <source>Select an image or bitmap</source>
        <translation>Selecionar uma imagem ou bitmap</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Globo</translation>
    </message>
    <message>
        <source>Security 1</source>
        <translation>Segurança 1</translation>
    </message>
    <message>
        <source>Security 2</source>
        <translation>Segurança 2</translation>
    </message>
    <message>
        <source>Government</source>
        <translation>Governo</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Educação</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Saúde</translation>
    </message>
    <message>
        <source>Custom image</source>
        <translation>Imagem personalizada</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>UV effect to apply</source>
        <translation>Efeito UV a aplicar</translation>
    </message>
    <message>
        <source>Algorithm to apply for a better UV effect</source>
        <translation>Algoritmo a aplicar para um melhor efeito UV</translation>
    </message>
    <message>
        <source>Apply UV effect to both overlays panels (more intense UV effect)</source>
        <translation>Aplicar o efeito UV aos dois painéis de camada protetora (efeito UV mais intenso)</translation>
    </message>
    <message>
        <source>Invert image</source>
        <translation>Inverter imagem</translation>
    </message>
    <message>
        <source>Apply a 180° rotation to the image</source>
        <translation>Aplicar uma rotação de 180° à imagem</translation>
    </message>
    <message>
        <source>Spared areas</source>
        <translation>Áreas a preservar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Magnetic band</source>
        <translation>Banda magnética</translation>
    </message>
    <message>
        <source>Smart card (AFNOR)</source>
        <translation>Cartão com chip (AFNOR)</translation>
    </message>
    <message>
        <source>Smart card (ISO)</source>
        <translation>Cartão com chip (ISO)</translation>
    </message>
    <message>
        <source>Custom areas</source>
        <translation>Áreas personalizadas</translation>
    </message>
</context>
<context>
    <name>UVOptions</name>
    <message>
        <source>Select an image or bitmap</source>
        <translation>Selecionar uma imagem ou bitmap</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsWidget_Title</source>
        <translation>Opções de impressão UV</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsComboBox_Lbl</source>
        <translation>Impressão UV a aplicar no cartão</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsNoUV</source>
        <translation>Sem UV</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptions_CustomTextAreas_Lbl</source>
        <translation>Caixas de texto personalizadas</translation>
    </message>
    <message>
        <source>QVL2_ImageOptions_InvertImage_Lbl</source>
        <translation>Inverter imagem</translation>
    </message>
    <message>
        <source>QVL2_ImageOptions_RotationImage_Lbl</source>
        <translation>Aplicar uma rotação de 180° à imagem</translation>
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
        <translation>Frente</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Verso</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisation_PanelInfo</source>
        <translation>A reprodução UV fica significativamente reduzida, a menos que os elementos UV sejam colocados numa parte do cartão sem impressão a cores. Para uma impressão UV ideal, recomenda-se a utilização de 2 películas de retransferência separadas (1 película de retransferência dedicada à impressão do painel F).</translation>
    </message>
</context>
<context>
    <name>ParamsWidget</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_RefreshSettings</source>
        <translation>Atualizar definições (F5)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettingsBtn</source>
        <translation>Importar definições</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ExportSettingsBtn</source>
        <translation>Exportar definições</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettingsBtn</source>
        <translation>Sincronizar definições com a impressora</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>No transfer areas</source>
        <translation>Áreas sem transferência</translation>
    </message>
    <message>
        <source>Retransfert</source>
        <translation>Retransferência</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_Tooltip</source>
        <translation>Gestão de definições</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_GraphicalTestCard_Tooltip</source>
        <translation>Imprimir um cartão de teste gráfico</translation>
    </message>
</context>
<context>
    <name>WarnDialogWidget</name>
    <message>
        <source>This action will reset the printer settings to the default values ​​(factory settings). Do you want to continue?</source>
        <translation>Esta ação irá repor os valores predefinidos das definições de %1 (definições do controlador da impressora, preferências do utilizador). Pretende continuar?

Tenha em atenção que, se a impressora estiver offline, as definições serão repostas apenas parcialmente!</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalWarningTitle</source>
        <translation>Diferença entre versões de software</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalWarningText</source>
        <translation>O ficheiro a importar foi gerado com uma versão de software diferente e pode, por isso, modificar ou alterar a configuração atual.
Pretende continuar com a importação?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalConfirmBtn</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalTitle</source>
        <translation>Importar definições?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalText</source>
        <translation>Esta ação irá importar o conteúdo do ficheiro selecionado para atualizar as definições do controlador da impressora. Pretende continuar?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalTitle</source>
        <translation>Sincronizar definições com a impressora?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalText</source>
        <translation>Esta ação irá sincronizar as definições atuais do controlador com a impressora. Pretende continuar?</translation>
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
        <translation>Iniciar o tutorial</translation>
    </message>
</context>
<context>
    <name>ColorPresets</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_Title</source>
        <translation>Criar uma configuração de cor personalizada</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_CfgName</source>
        <translation>Nome da configuração</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_CheckName</source>
        <translation>Já existe uma configuração com o mesmo nome!</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_DeleteModal_Title</source>
        <translation>Eliminação de uma configuração de cor</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModalMax_Title</source>
        <translation>Número máximo atingido!</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModalMax_Msg</source>
        <translation>Foi atingido o número máximo de configurações personalizadas (limitado a 10 configurações).</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Selection</source>
        <translation>Selecione a configuração de cor</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Help</source>
        <translation>Ajuda sobre as configurações de cor</translation>
    </message>
    <message>
        <source>The color configuration was not applied</source>
        <translation>A configuração de cor não foi aplicada</translation>
    </message>
    <message>
        <source>The printer did not take the settings of this color configuration: it may be printing, in use by another program or offline. The color configuration it had is shown again; try again once the printer is ready.</source>
        <translation>A impressora não aceitou as definições desta configuração de cor: pode estar a imprimir, a ser utilizada por outro programa ou offline. É novamente apresentada a configuração de cor anterior; tente novamente quando a impressora estiver pronta.</translation>
    </message>
    <message>
        <source>The settings of this printer could not be opened: check that its print queue still exists, then try again.</source>
        <translation>Não foi possível abrir as definições desta impressora: verifique se a respetiva fila de impressão ainda existe e tente novamente.</translation>
    </message>
</context>
<context>
    <name>AddCustomPresetModal</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_Note%1</source>
        <translation>&lt;b&gt;&lt;font color="#005592"&gt;Nota&lt;/font&gt;&lt;/b&gt;: por predefinição, a configuração personalizada herda as definições da configuração &lt;i&gt;%1&lt;/i&gt;.</translation>
    </message>
</context>
<context>
    <name>DeleteCustomPresetModal</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_DeleteModal_Text%1</source>
        <translation>Confirmar a eliminação da configuração de cor %1?</translation>
    </message>
</context>
<context>
    <name>BlackAdjustment</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_BlackThresholdLbl</source>
        <translation>Limiar a partir do qual os elementos pretos são impressos em preto real (painel K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_BlackThreshold_Tooltip</source>
        <translation>Os pontos pretos da imagem acima do valor limiar são impressos em preto real (painel K), enquanto os pontos pretos abaixo desse valor são impressos em preto composto (painéis YMC), o que permite ajustar a profundidade da impressão do preto.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKAreaBtn</source>
        <translation>Criar área personalizada (K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCAreaBtn</source>
        <translation>Criar área personalizada (YMC)</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateAreaBtn</source>
        <translation>Criar uma área</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateTextAreaBtn</source>
        <translation>Criar uma área de texto</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_DeleteAreasBtn</source>
        <translation>Eliminar as áreas</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_OrientationBtn</source>
        <translation>Virar o cartão</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_ShowTemplateBtn</source>
        <translation>Mostrar um modelo</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_RemoveTemplateBtn</source>
        <translation>Remover o modelo</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_GridToggle</source>
        <translation>Mostrar a grelha</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKArea_Tooltip</source>
        <translation>As áreas que desenhar no cartão são impressas em preto real (painel K).</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCArea_Tooltip</source>
        <translation>As áreas que desenhar no cartão são impressas em preto composto (painéis YMC).</translation>
    </message>
</context>
<context>
    <name>CleaningWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_Cleaning_AlertCheckbox_Lbl</source>
        <translation>Ativar aviso de limpeza a cada</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_Cleaning_AlertCards_Lbl</source>
        <translation>cartões</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_ConfigurationLbl</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_WarningLbl</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_ErrorsLbl</source>
        <translation>Erros</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Clear</source>
        <translation>Película de retransferência</translation>
    </message>
    <message>
        <source>Clear not detected</source>
        <translation>Película de retransferência não detetada</translation>
    </message>
</context>
<context>
    <name>RetransferFilmProductInfo</name>
    <message>
        <source>Clear</source>
        <translation>Película de retransferência</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptionsTitle</source>
        <translation>Opções da impressora</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptions_LCDWizardBtn</source>
        <translation>Iniciar o assistente de calibração</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptions_MagWizardBtn</source>
        <translation>Iniciar o assistente de instalação / calibração</translation>
    </message>
</context>
<context>
    <name>TutorialMessageWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_Home_WelcomeLbl%1%2</source>
        <translation>Descubra as principais funcionalidades do controlador %1 para configurar a sua impressora de cartões %2 e as preferências de impressão de acordo com as suas necessidades.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_PrinterStatusLbl%1</source>
        <translation>Verifique a qualquer momento o estado da sua impressora de cartões %1</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_RibbonCapacityLbl</source>
        <translation>Visualize a capacidade restante das fitas para garantir um serviço de impressão sem interrupções</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_CleaningShortcutLbl</source>
        <translation>Obtenha informações adicionais sobre os ciclos de limpeza com este atalho, como assistentes passo a passo que o ajudam durante o processo de limpeza</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_PrinterInfoShortcutLbl%1</source>
        <translation>Encontre todas as informações essenciais e as opções instaladas da sua impressora de cartões %1</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_MenuTransistionLbl</source>
        <translation>Descubra o menu de definições</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_OverviewLbl</source>
        <translation>Encontre todas as definições para configurar a impressora de cartões e as preferências de impressão de acordo com as suas necessidades.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_ColorProfileLbl</source>
        <translation>Por exemplo, tire partido do perfil de cor para obter uma impressão o mais fiel possível ao seu design</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_ColorCfgLbl</source>
        <translation>Por exemplo, tire partido das configurações de cor para obter uma impressão o mais fiel possível ao seu design</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Maintenance_MenuTransistionLbl</source>
        <translation>Precisa de ajuda?
Consulte o menu Assistência e manutenção!</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Maintenance_OverviewLbl%1</source>
        <translation>Aqui encontra conteúdos dedicados, vídeos e assistentes de manutenção para o ajudar a utilizar a sua impressora de cartões %1</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PopUpLbl%1</source>
        <translation>Por fim, mantenha-se informado com as notificações (atualizações, alertas durante a impressão, etc.) que o ajudam a tirar o máximo partido da sua impressora de cartões %1.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_EndModalLbl%1%2</source>
        <translation>Esperamos que este tutorial lhe tenha sido útil.

Pode encontrar este tutorial a qualquer momento na secção Preferências do utilizador de %1.

Para aceder rapidamente a %2, clique no ícone na área de notificação para abrir a interface do controlador e encontrar todas as funcionalidades.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step1</source>
        <translation>Estão agora disponíveis novas configurações de cor que oferecem uma reprodução de cor o mais próxima possível das suas expectativas e respondem às suas diversas necessidades de impressão.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step2</source>
        <translation>Também é possível criar configurações personalizadas para responder a requisitos de reprodução de cor mais específicos, consoante os elementos a imprimir no cartão.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step3</source>
        <translation>Através desta ligação, pode consultar a secção de ajuda para qualquer questão sobre a finalidade e as possibilidades das configurações de cor.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_WelcomeTitle</source>
        <translation>Bem-vindo!</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_EndModalTitle</source>
        <translation>Obrigado por ter seguido este tutorial!</translation>
    </message>
    <message>
        <source>GEN_Start</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>GEN_Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>GEN_Complete</source>
        <translation>Terminar</translation>
    </message>
</context>
<context>
    <name>TutorialWarnMessageWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_ExitTitle</source>
        <translation>Já nos vai deixar?</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_ExitLbl%1</source>
        <translation>Não se preocupe: pode encontrar este tutorial a qualquer momento na secção Preferências do utilizador de %1.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_NonOperatingPrinterTitle</source>
        <translation>Verifique o estado da sua impressora de cartões!</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_NonOperatingPrinterLbl%1</source>
        <translation>Para continuar o tutorial, verifique se a sua impressora de cartões %1 está online, se a fita está instalada e se os cartões estão inseridos no alimentador.</translation>
    </message>
    <message>
        <source>GEN_Exit</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>GEN_Ok</source>
        <translation>OK</translation>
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
        <translation>Apagamento de cartões regraváveis</translation>
    </message>
    <message>
        <source>Erase rewritable cards.</source>
        <translation>Apagar cartões regraváveis.</translation>
    </message>
    <message>
        <source>Laminate only</source>
        <translation>Apenas laminar</translation>
    </message>
    <message>
        <source>Laminate cards without printing them.</source>
        <translation>Laminar cartões sem os imprimir.</translation>
    </message>
    <message>
        <source>Scan only</source>
        <translation>Apenas digitalizar</translation>
    </message>
    <message>
        <source>Scan cards without printing them.</source>
        <translation>Digitalizar cartões sem os imprimir.</translation>
    </message>
    <message>
        <source>Holographic printing</source>
        <translation>Impressão holográfica</translation>
    </message>
    <message>
        <source>Print the holographic patterns of a holographic ribbon.</source>
        <translation>Imprimir os padrões holográficos de uma fita holográfica.</translation>
    </message>
</context>
<context>
    <name>GraphicalCardWidget</name>
    <message>
        <source>Choice of template to print</source>
        <translation>Escolha do modelo a imprimir</translation>
    </message>
    <message>
        <source>Please select a card template to print:</source>
        <translation>Selecione um modelo de cartão a imprimir:</translation>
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
        <translation>O cartão de teste não foi impresso</translation>
    </message>
    <message>
        <source>The printer's queue did not take the test card. Check that the printer is connected, then try again.</source>
        <translation>A fila de impressão da impressora não aceitou o cartão de teste. Verifique se a impressora está ligada e tente novamente.</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_MinimalInstallation_Lbl</source>
        <translation>Instalação mínima</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_StandardInstallation_Lbl</source>
        <translation>Instalação padrão</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_SoftwareVersions_LicenseDetails_Lbl</source>
        <translation>Detalhes da licença</translation>
    </message>
</context>
<context>
    <name>GenericHelpPage</name>
    <message>
        <source>Product informations</source>
        <translation>Informações do produto</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsPage</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InformationPanelText</source>
        <translation>Durante os testes, os motores e sensores devem arrancar e fazer ruído, o que indica que estão a funcionar corretamente.</translation>
    </message>
</context>
<context>
    <name>OffsetSettingsPage</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_WarningLbl</source>
        <translation>Ajuste os valores da posição inicial de impressão (X/Y) antes de ajustar os valores do número de linhas (NL/NW). Valores demasiado baixos / elevados podem provocar problemas de corte da fita (1 mm = 11,8 pontos).</translation>
    </message>
</context>
<context>
    <name>GenericWizardWidget</name>
    <message>
        <source>Exit the wizard</source>
        <translation>Sair do assistente</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
</context>
<context>
    <name>ExitWizardDialogWidget</name>
    <message>
        <source>Do you really want to leave the wizard?</source>
        <translation>Pretende mesmo sair do assistente?</translation>
    </message>
    <message>
        <source>Please note that if you exit the wizard, you may have to start all the steps from the beginning. It is recommended that you complete the wizard before exiting.</source>
        <translation>Tenha em atenção que, se sair do assistente, poderá ter de recomeçar todos os passos desde o início. Recomenda-se que conclua o assistente antes de sair.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Continue the wizard</source>
        <translation>Continuar o assistente</translation>
    </message>
</context>
<context>
    <name>ImageModal</name>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateWizard</name>
    <message>
        <source>Printer firmware update wizard</source>
        <translation>Assistente de atualização do firmware da impressora</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to update the printer firmware</source>
        <translation>Este assistente ajuda-o passo a passo a atualizar o firmware da impressora</translation>
    </message>
    <message>
        <source>LCD firmware update wizard</source>
        <translation>Assistente de atualização do firmware do LCD</translation>
    </message>
    <message>
        <source>LCD graphical resources update wizard</source>
        <translation>Assistente de atualização dos recursos gráficos do LCD</translation>
    </message>
    <message>
        <source>Lamination module firmware update wizard</source>
        <translation>Assistente de atualização do firmware do módulo de laminação</translation>
    </message>
</context>
<context>
    <name>PreparePrinter</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Preparação da impressora</translation>
    </message>
    <message>
        <source>Make sure that the printer is switched on before starting this wizard.</source>
        <translation>Certifique-se de que a impressora está ligada antes de iniciar este assistente.</translation>
    </message>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation</source>
        <translation>Não desligue o cabo USB nem o cabo de alimentação da impressora durante a operação</translation>
    </message>
</context>
<context>
    <name>PrepareLaminator</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>Preparação do módulo de laminação</translation>
    </message>
    <message>
        <source>Make sure that the printer and lamination module(s) are switched on.</source>
        <translation>Certifique-se de que a impressora e o(s) módulo(s) de laminação estão ligados.</translation>
    </message>
    <message>
        <source>Do not disconnect the power cable from the printer and lamination module(s) during the update.</source>
        <translation>Não desligue o cabo de alimentação da impressora nem do(s) módulo(s) de laminação durante a atualização.</translation>
    </message>
</context>
<context>
    <name>UpdateFirmware</name>
    <message>
        <source>Update firmware</source>
        <translation>Atualizar firmware</translation>
    </message>
    <message>
        <source>1.a If you already have the latest version, you can skip this step, otherwise you can download it from </source>
        <translation>1.a Se já tiver a versão mais recente, pode ignorar este passo; caso contrário, pode transferi-la a partir de </translation>
    </message>
    <message>
        <source>here</source>
        <translation>aqui</translation>
    </message>
    <message>
        <source>1.b Once the download is finished, please unzip the file.</source>
        <translation>1.b Quando a transferência terminar, descomprima o ficheiro.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>This operation may take several minutes. Once completed, the printer will automatically restart.</source>
        <translation>Esta operação pode demorar vários minutos. Quando terminar, a impressora será reiniciada automaticamente.</translation>
    </message>
    <message>
        <source>Click on 'Finish' to close this wizard.</source>
        <translation>Clique em 'Concluir' para fechar este assistente.</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>Versão atual do firmware:</translation>
    </message>
    <message>
        <source>The firmware version to be updated must be more recent than the current version</source>
        <translation>A versão do firmware a instalar tem de ser mais recente do que a versão atual</translation>
    </message>
    <message>
        <source>The selected firmware file has a version older than the current version</source>
        <translation>O ficheiro de firmware selecionado tem uma versão anterior à versão atual</translation>
    </message>
    <message>
        <source>The selected firmware file is incompatible with the printer</source>
        <translation>O ficheiro de firmware selecionado é incompatível com a impressora</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.firm).</source>
        <translation>Clique em 'Procurar' e selecione o ficheiro de firmware na pasta de destino (.firm).</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lcdfirm).</source>
        <translation>Clique em 'Procurar' e selecione o ficheiro de firmware na pasta de destino (.lcdfirm).</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lcdbmp).</source>
        <translation>Clique em 'Procurar' e selecione o ficheiro de firmware na pasta de destino (.lcdbmp).</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lamfirm).</source>
        <translation>Clique em 'Procurar' e selecione o ficheiro de firmware na pasta de destino (.lamfirm).</translation>
    </message>
    <message>
        <source>Printer firmware succefully updated</source>
        <translation>Firmware da impressora atualizado com êxito</translation>
    </message>
    <message>
        <source>LCD firmware succefully updated</source>
        <translation>Firmware do LCD atualizado com êxito</translation>
    </message>
    <message>
        <source>Lamination module(s) firmware succefully updated</source>
        <translation>Firmware do(s) módulo(s) de laminação atualizado com êxito</translation>
    </message>
</context>
<context>
    <name>ScanFwUpdateWizard</name>
    <message>
        <source>Scanner firmware update wizard</source>
        <translation>Assistente de atualização do firmware do digitalizador</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to update the scanner firmware</source>
        <translation>Este assistente ajuda-o passo a passo a atualizar o firmware do digitalizador</translation>
    </message>
</context>
<context>
    <name>ScanFwUpdateStep</name>
    <message>
        <source>Update firmware</source>
        <translation>Atualizar firmware</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file in the target directory (*.%1).</source>
        <translation>Clique em 'Procurar' e selecione o ficheiro de firmware na pasta de destino (*.%1).</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>This operation may take several minutes.</source>
        <translation>Esta operação pode demorar vários minutos.</translation>
    </message>
    <message>
        <source>Scanner firmware successfully updated</source>
        <translation>Firmware do digitalizador atualizado com êxito</translation>
    </message>
    <message>
        <source>Click 'Finish' to close this wizard</source>
        <translation>Clique em 'Concluir' para fechar este assistente</translation>
    </message>
    <message>
        <source>Your current version: </source>
        <translation>Versão atual: </translation>
    </message>
    <message>
        <source>Firmware files (*.%1)</source>
        <translation>Ficheiros de firmware (*.%1)</translation>
    </message>
</context>
<context>
    <name>LCDCalibrationWizard</name>
    <message>
        <source>Welcome to the LCD calibration wizard</source>
        <translation>Bem-vindo ao assistente de calibração do LCD</translation>
    </message>
</context>
<context>
    <name>LCDCalibFinishStep</name>
    <message>
        <source>Finish</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Please proceed with calibration on the LCD screen</source>
        <translation>Proceda à calibração no ecrã LCD</translation>
    </message>
</context>
<context>
    <name>MagneticEncodInstall</name>
    <message>
        <source>Magnetic encoding module installation wizard</source>
        <translation>Assistente do módulo de codificação magnética</translation>
    </message>
</context>
<context>
    <name>OperationTypeSelection</name>
    <message>
        <source>Operation type</source>
        <translation>Tipo de operação</translation>
    </message>
    <message>
        <source>Please select the type of operation to be performed</source>
        <translation>Selecione o tipo de ação a efetuar</translation>
    </message>
    <message>
        <source>Installation of a magnetic encoding module</source>
        <translation>Instalação do módulo de codificação magnética</translation>
    </message>
    <message>
        <source>Calibration of a magnetic encoding module</source>
        <translation>Calibração do módulo de codificação magnética</translation>
    </message>
</context>
<context>
    <name>PreparePrinterOff</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Preparação da impressora</translation>
    </message>
    <message>
        <source>Make sure the printer is switched off then unplug the power cable</source>
        <translation>Certifique-se de que a impressora está desligada e, em seguida, retire o cabo de alimentação da tomada</translation>
    </message>
    <message>
        <source>Before performing this wizard, please make sure that you have the magnetic station installation kit (including the magnetic encoder module, the flywheel and the magnetic module adjustment card) as well as a screwdriver to screw in the magnetic encoder module.</source>
        <translation>Antes de executar este assistente, certifique-se de que dispõe do kit de instalação da estação magnética (que inclui o módulo codificador magnético, o volante e o cartão de ajuste do módulo magnético), bem como de uma chave de fendas para aparafusar o módulo codificador magnético.</translation>
    </message>
</context>
<context>
    <name>MagEncoderInstalation</name>
    <message>
        <source>Installation of the encoder</source>
        <translation>Instalação do codificador</translation>
    </message>
    <message>
        <source>Open the feeder, then press the slot to open the printer side panel.</source>
        <translation>Abra o alimentador e, em seguida, pressione a patilha para abrir o painel lateral da impressora.</translation>
    </message>
    <message>
        <source>Remove the 2 gears in front of the magnetic station.</source>
        <translation>Retire as 2 engrenagens à frente da estação magnética.</translation>
    </message>
    <message>
        <source>Insert the encoder and screw it to the frame.</source>
        <translation>Insira o codificador e aparafuse-o ao chassis.</translation>
    </message>
    <message>
        <source>Open the printer cover and remove the ribbon.</source>
        <translation>Abra a tampa da impressora e retire a fita.</translation>
    </message>
    <message>
        <source>Open the printer cover.</source>
        <translation>Abra a tampa da impressora.</translation>
    </message>
    <message>
        <source>Open the side panel of the printer.
Insert the encoder and screw it to the frame.
Replace the side panel.</source>
        <translation>Abra o painel lateral da impressora.
Insira o codificador e aparafuse-o ao chassis.
Volte a colocar o painel lateral.</translation>
    </message>
</context>
<context>
    <name>FlywheelInstalation</name>
    <message>
        <source>Installation of the flywheel</source>
        <translation>Instalação do volante</translation>
    </message>
    <message>
        <source>Insert the 2 gears in front of the magnetic station.</source>
        <translation>Insira as 2 engrenagens à frente da estação magnética.</translation>
    </message>
    <message>
        <source>Remove the paper protector from the wheel and install it on the smallest of the 2 gears, then close the printer side panel.</source>
        <translation>Retire a proteção de papel da roda e instale-a na mais pequena das 2 engrenagens; em seguida, feche o painel lateral da impressora.</translation>
    </message>
    <message>
        <source>1. Open the left side panel of the printer.</source>
        <translation>1. Abra o painel lateral esquerdo da impressora.</translation>
    </message>
    <message>
        <source>2. Remove the paper protector from the wheel.</source>
        <translation>2. Retire a proteção de papel da roda.</translation>
    </message>
    <message>
        <source>3. Put it in place ensuring good adhesion to the gear train.</source>
        <translation>3. Coloque-a no lugar, garantindo uma boa aderência ao conjunto de engrenagens.</translation>
    </message>
    <message>
        <source>4. Close the side panel of the printer.</source>
        <translation>4. Feche o painel lateral da impressora.</translation>
    </message>
</context>
<context>
    <name>ConnectPrinter</name>
    <message>
        <source>Connecting the printer</source>
        <translation>Ligação da impressora</translation>
    </message>
    <message>
        <source>Plug in the main cables. The printer restarts.</source>
        <translation>Ligue os cabos de alimentação. A impressora reinicia.</translation>
    </message>
    <message>
        <source>Replace the ribbon.</source>
        <translation>Volte a colocar a fita.</translation>
    </message>
</context>
<context>
    <name>RemoveCards</name>
    <message>
        <source>Removing the cards</source>
        <translation>Remoção dos cartões</translation>
    </message>
    <message>
        <source>1. Check that yout printer is ready.</source>
        <translation>1. Verifique se a impressora está pronta.</translation>
    </message>
    <message>
        <source>2. Remove all cards from the feeder.</source>
        <translation>2. Retire todos os cartões do alimentador.</translation>
    </message>
</context>
<context>
    <name>AdjustingMagEncoder</name>
    <message>
        <source>Adjusting magnetic encoder</source>
        <translation>Ajuste do codificador magnético</translation>
    </message>
    <message>
        <source>1. Retrieve the magnetic adjustment card supplied with the encoder.</source>
        <translation>1. Pegue no cartão de ajuste magnético fornecido com o codificador.</translation>
    </message>
    <message>
        <source>2. Place it in the manual feeder, paying attention to the direction of insertion of the card.</source>
        <translation>2. Coloque-o no alimentador manual, tendo em atenção o sentido de inserção do cartão.</translation>
    </message>
    <message>
        <source>2. Place it in the feeder, paying attention to the direction of insertion of the card.</source>
        <translation>2. Coloque-o no alimentador, tendo em atenção o sentido de inserção do cartão.</translation>
    </message>
    <message>
        <source>The encoder is correctly installed.</source>
        <translation>O codificador está corretamente instalado.</translation>
    </message>
    <message>
        <source>Remove the ribbon from the printer and close the cover</source>
        <translation>Retire a fita da impressora e feche a tampa</translation>
    </message>
</context>
<context>
    <name>AdvancedCleaningWizard</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>Limpeza avançada</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform an advanced cleaning of the printer</source>
        <translation>Este assistente ajuda-o passo a passo a efetuar uma limpeza avançada da impressora</translation>
    </message>
</context>
<context>
    <name>RegularCleaningWizard</name>
    <message>
        <source>Regular Cleaning</source>
        <translation>Limpeza regular</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform a regular cleaning of the printer</source>
        <translation>Este assistente ajuda-o passo a passo a efetuar uma limpeza regular da impressora</translation>
    </message>
</context>
<context>
    <name>PreRequestes</name>
    <message>
        <source>Prerequisites</source>
        <translation>Pré-requisitos</translation>
    </message>
    <message>
        <source>Please prepare either a pen provided by Nuvara</source>
        <translation>Tenha à mão uma caneta fornecida pela Nuvara</translation>
    </message>
    <message>
        <source>Or a swab provided by Nuvara</source>
        <translation>Ou um cotonete fornecido pela Nuvara</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro 'T' shaped cleaning card</source>
        <translation>Pegue no cartão de limpeza Nuvara Kelvaro em forma de 'T'</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card.</source>
        <translation>Pegue no cartão de limpeza adesivo Nuvara Kelvaro.</translation>
    </message>
    <message>
        <source>Regular cleaning is a guarantee for optimal printing quality and protects the warranty of the printer.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>A limpeza regular assegura uma qualidade de impressão ideal e preserva a garantia da impressora.
Utilize sempre materiais de limpeza Nuvara Kelvaro.</translation>
    </message>
    <message>
        <source>Advanced cleaning is required to fully clean all transport rollers.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>É necessária uma limpeza avançada para limpar completamente todos os rolos de transporte.
Utilize sempre materiais de limpeza Nuvara Kelvaro.</translation>
    </message>
</context>
<context>
    <name>PrepareForCleaning</name>
    <message>
        <source>Preparing printer for cleaning</source>
        <translation>Preparação da impressora para a limpeza</translation>
    </message>
    <message>
        <source>Remove all cards from the feeder</source>
        <translation>Retire todos os cartões do alimentador</translation>
    </message>
    <message>
        <source>Remove the ribbon from the printer and close the cover</source>
        <translation>Retire a fita da impressora e feche a tampa</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the maximum position</source>
        <translation>Ajuste o regulador de espessura dos cartões para a posição máxima</translation>
    </message>
</context>
<context>
    <name>TShapedCardCleaning</name>
    <message>
        <source>'T'-shaped cleaning card</source>
        <translation>Cartão de limpeza em forma de 'T'</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro 'T' shaped cleaning card</source>
        <translation>Pegue no cartão de limpeza Nuvara Kelvaro em forma de 'T'</translation>
    </message>
    <message>
        <source>Insert the card as indicated and the cleaning will start automatically</source>
        <translation>Insira o cartão conforme indicado e a limpeza iniciará automaticamente</translation>
    </message>
    <message>
        <source>The first stage of the advanced cleaning process has been successfully completed.</source>
        <translation>A primeira fase do processo de limpeza avançada foi concluída com êxito.</translation>
    </message>
    <message>
        <source>Remove the 'T' shaped card from the printer and click on 'Next'.</source>
        <translation>Retire o cartão em forma de 'T' da impressora e clique em 'Seguinte'.</translation>
    </message>
</context>
<context>
    <name>AdhesiveCardCleaning</name>
    <message>
        <source>Adhesive cleaning card</source>
        <translation>Cartão de limpeza adesivo</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>Não utilize um cartão pré-impregnado.</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card.</source>
        <translation>Pegue no cartão de limpeza adesivo Nuvara Kelvaro.</translation>
    </message>
    <message>
        <source>Remove the protective film from the adhesive surface of the card.</source>
        <translation>Retire a película protetora da superfície adesiva do cartão.</translation>
    </message>
    <message>
        <source>Click on "Next" then insert the card into the printer's front slot insertion to start cleaning automatically.</source>
        <translation>Clique em "Seguinte" e, em seguida, insira o cartão na ranhura de inserção frontal da impressora para iniciar a limpeza automaticamente.</translation>
    </message>
    <message>
        <source>Insert the card and the cleaning will start automatically.</source>
        <translation>Insira o cartão e a limpeza iniciará automaticamente.</translation>
    </message>
    <message>
        <source>Remove the adhesive card from the printer.</source>
        <translation>Retire o cartão adesivo da impressora.</translation>
    </message>
</context>
<context>
    <name>PrintHeadCleaning</name>
    <message>
        <source>Print head cleaning</source>
        <translation>Limpeza da cabeça de impressão</translation>
    </message>
    <message>
        <source>1. Open the printer cover.</source>
        <translation>1. Abra a tampa da impressora.</translation>
    </message>
    <message>
        <source>2. Take the cleaning pen supplied by Nuvara and remove the cap, or take a swab supplied by Nuvara.</source>
        <translation>2. Pegue na caneta de limpeza fornecida pela Nuvara e retire-lhe a tampa, ou pegue num cotonete fornecido pela Nuvara.</translation>
    </message>
    <message>
        <source>3. Lift the printhead cover.</source>
        <translation>3. Levante a tampa da cabeça de impressão.</translation>
    </message>
    <message>
        <source>4. Lightly rub the pen or swab from left to right over the print head for a few seconds.</source>
        <translation>4. Esfregue suavemente a caneta ou o cotonete da esquerda para a direita sobre a cabeça de impressão durante alguns segundos.</translation>
    </message>
    <message>
        <source>5. Replace the cap on the pen or store the swab.</source>
        <translation>5. Volte a colocar a tampa na caneta ou guarde o cotonete.</translation>
    </message>
</context>
<context>
    <name>AdvanceCleaningFinish</name>
    <message>
        <source>Cleaning process end</source>
        <translation>Fim do processo de limpeza</translation>
    </message>
    <message>
        <source>Insert the ribbon.</source>
        <translation>Insira a fita.</translation>
    </message>
    <message>
        <source>Close the printer cover.</source>
        <translation>Feche a tampa da impressora.</translation>
    </message>
    <message>
        <source>Adjust the gauge according the thickness of your cards.</source>
        <translation>Ajuste o regulador de acordo com a espessura dos cartões.</translation>
    </message>
    <message>
        <source>Insert cards in the feeder.</source>
        <translation>Insira cartões no alimentador.</translation>
    </message>
</context>
<context>
    <name>LaminationCleaningWizard</name>
    <message>
        <source>Lamination module(s) cleaning wizard</source>
        <translation>Assistente de limpeza do(s) módulo(s) de laminação</translation>
    </message>
</context>
<context>
    <name>PreRequestesLamCleaning</name>
    <message>
        <source>Prerequisites</source>
        <translation>Pré-requisitos</translation>
    </message>
    <message>
        <source>Make sure you have Nuvara cleaning adhesive cards for the lamination module.</source>
        <translation>Certifique-se de que dispõe de cartões adesivos de limpeza Nuvara para o módulo de laminação.</translation>
    </message>
    <message>
        <source>Cleaning laminations modules ensures lamination quality.</source>
        <translation>A limpeza dos módulos de laminação assegura a qualidade da laminação.</translation>
    </message>
</context>
<context>
    <name>PrepareLamForCleaning</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>Preparação do módulo de laminação</translation>
    </message>
    <message>
        <source>Make sure that both the printer and lamination module(s) are switched on</source>
        <translation>Certifique-se de que a impressora e o(s) módulo(s) de laminação estão ligados</translation>
    </message>
    <message>
        <source>Remove the film from the lamination module(s)</source>
        <translation>Retire a película do(s) módulo(s) de laminação</translation>
    </message>
    <message>
        <source>Make sure there are no cards left in the lamination module(s)</source>
        <translation>Certifique-se de que não ficaram cartões no(s) módulo(s) de laminação</translation>
    </message>
    <message>
        <source>Close the lamination module(s) door</source>
        <translation>Feche a porta do(s) módulo(s) de laminação</translation>
    </message>
    <message>
        <source>If you have two lamination modules, this wizard will clean both modules during the same cleaning cycle.</source>
        <translation>Se tiver dois módulos de laminação, este assistente limpará ambos no mesmo ciclo de limpeza.</translation>
    </message>
</context>
<context>
    <name>LaminationCleaning</name>
    <message>
        <source>Cleaning phase</source>
        <translation>Fase de limpeza</translation>
    </message>
    <message>
        <source>Remove both protective layers from the adhesive lamination cleaninig card</source>
        <translation>Retire as duas películas protetoras do cartão adesivo de limpeza de laminação</translation>
    </message>
    <message>
        <source>Insert the adhesive card in the output slots of the lamination module</source>
        <translation>Insira o cartão adesivo nas ranhuras de saída do módulo de laminação</translation>
    </message>
    <message>
        <source>Cleaning of the lamination module(s) has been successfully completed</source>
        <translation>A limpeza do(s) módulo(s) de laminação foi concluída com êxito</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>Não utilize um cartão pré-impregnado.</translation>
    </message>
</context>
<context>
    <name>NetworkWizard</name>
    <message>
        <source>Network installation</source>
        <translation>Instalação em rede</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to install your printer on the network</source>
        <translation>Este assistente ajuda-o passo a passo a instalar a impressora na rede</translation>
    </message>
</context>
<context>
    <name>InstallationType</name>
    <message>
        <source>Installation type</source>
        <translation>Tipo de instalação</translation>
    </message>
    <message>
        <source>Select the type of installation you want:</source>
        <translation>Selecione o tipo de instalação pretendido:</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_InstallationType_EthernetLbl</source>
        <translation>Instalação em rede Ethernet com fios</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_InstallationType_WiFiLbl</source>
        <translation>Instalação em rede Wi-Fi</translation>
    </message>
    <message>
        <source>For all printers.
Note: for wireless printers, Wi-Fi configuration must be carried out beforehand.</source>
        <translation>Para todas as impressoras.
Nota: nas impressoras sem fios, a configuração Wi-Fi tem de ser efetuada previamente.</translation>
    </message>
    <message>
        <source>Only for printers equipped with a Wi-Fi module:
- Step 1: Configuration of Wi-Fi settings.
- Step 2: Fixed IP or DHCP network installation</source>
        <translation>Apenas para impressoras equipadas com um módulo Wi-Fi:
- Passo 1: configuração das definições Wi-Fi.
- Passo 2: instalação em rede com IP fixo ou DHCP</translation>
    </message>
    <message>
        <source>Network discovery will start. Make sure the printer is not in sleep mode.</source>
        <translation>A deteção de rede vai começar. Certifique-se de que a impressora não está em modo de suspensão.</translation>
    </message>
</context>
<context>
    <name>PrinterSelection</name>
    <message>
        <source>Printer selection</source>
        <translation>Seleção da impressora</translation>
    </message>
    <message>
        <source>You have chosen to install your printer in Wi-Fi mode.
Your printer must be connected via the USB port during configuration.</source>
        <translation>Optou por instalar a impressora em modo Wi-Fi.
A impressora tem de estar ligada através da porta USB durante a configuração.</translation>
    </message>
    <message>
        <source>Please select the printer:</source>
        <translation>Selecione a impressora:</translation>
    </message>
    <message>
        <source>No printer selected</source>
        <translation>Nenhuma impressora selecionada</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Preparação da impressora</translation>
    </message>
</context>
<context>
    <name>WiFiConfiguration</name>
    <message>
        <source>Wi-Fi configuration selection</source>
        <translation>Seleção da configuração Wi-Fi</translation>
    </message>
    <message>
        <source>Select the type of Wi-Fi configuration:</source>
        <translation>Selecione o tipo de configuração Wi-Fi:</translation>
    </message>
    <message>
        <source>Standard (Recommended)</source>
        <translation>Padrão (recomendado)</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Select the desired Wi-Fi network from the list below:</source>
        <translation>Selecione a rede Wi-Fi pretendida na lista abaixo:</translation>
    </message>
    <message>
        <source>No network selected</source>
        <translation>Nenhuma rede selecionada</translation>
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
        <translation>Ponto de acesso</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>The field is empty</source>
        <translation>O campo está vazio</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Segurança</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Outra…</translation>
    </message>
    <message>
        <source>Please enter the wireless network security key (type %1):</source>
        <translation>Introduza a chave de segurança da rede sem fios (tipo %1):</translation>
    </message>
    <message>
        <source>Enter the key:</source>
        <translation>Introduza a chave:</translation>
    </message>
    <message>
        <source>The field requires between 8 and 63 characters and only ASCII characters</source>
        <translation>O campo requer entre 8 e 63 caracteres (apenas caracteres ASCII)</translation>
    </message>
    <message>
        <source>Confirm the key:</source>
        <translation>Confirme a chave:</translation>
    </message>
    <message>
        <source>Keys entered don't match</source>
        <translation>As chaves introduzidas não coincidem</translation>
    </message>
    <message>
        <source>Passphrase:</source>
        <translation>Frase de acesso:</translation>
    </message>
    <message>
        <source>EAP User (domain/user-name):</source>
        <translation>Utilizador EAP (domínio/nome de utilizador):</translation>
    </message>
    <message>
        <source>EAP Password:</source>
        <translation>Palavra-passe EAP:</translation>
    </message>
    <message>
        <source>Please note your printer's serial number: &lt;span style="font-size:8pt;font-weight:600;color:#000000;"&gt;%1&lt;/span&gt; and keep it handy. It will be needed when you come to select the printer in a later step.</source>
        <translation>Anote o número de série da sua impressora: &lt;span style="font-size:8pt;font-weight:600;color:#000000;"&gt;%1&lt;/span&gt; e tenha-o à mão. Será necessário quando selecionar a impressora num passo posterior.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>You have selected a non-secure printer to computer network (Ad Hoc).
Do you want to proceed?
Click "Back" and select another network or "Continue".</source>
        <translation>Selecionou uma rede não segura entre a impressora e o computador (Ad hoc).
Pretende continuar?
Clique em "Voltar" e selecione outra rede, ou clique em "Continuar".</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>Sem comunicação com a impressora</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>Nenhuma impressora detetada.
Verifique a ligação entre a impressora e o computador, clique em "Sair" e execute novamente este assistente.
Se o problema persistir, contacte o seu revendedor para obter assistência.</translation>
    </message>
    <message>
        <source>Activation failed</source>
        <translation>Falha na ativação</translation>
    </message>
    <message>
        <source>The Wi-Fi connection could not be activated.
Check that the connection parameters (key, login and password) are valid. Click "Exit" then run this wizard again.
If the problem persists, contact your Network Administrator</source>
        <translation>Não foi possível ativar a ligação Wi-Fi.
Verifique se os parâmetros de ligação (chave, nome de utilizador e palavra-passe) são válidos. Clique em "Sair" e execute novamente este assistente.
Se o problema persistir, contacte o administrador de rede</translation>
    </message>
</context>
<context>
    <name>UsbDisconnectionWifi</name>
    <message>
        <source>USB disconnection</source>
        <translation>Desligar o cabo USB</translation>
    </message>
    <message>
        <source>Disconnect the USB cable from your printer.</source>
        <translation>Desligue o cabo USB da impressora.</translation>
    </message>
</context>
<context>
    <name>UsbDisconnectionNetwork</name>
    <message>
        <source>USB disconnection</source>
        <translation>Desligar o cabo USB</translation>
    </message>
    <message>
        <source>Disconnect the USB cable from your printer.</source>
        <translation>Desligue o cabo USB da impressora.</translation>
    </message>
</context>
<context>
    <name>NetworkDiscovery</name>
    <message>
        <source>Network discovery</source>
        <translation>Deteção de rede</translation>
    </message>
    <message>
        <source>Printer model</source>
        <translation>Modelo de impressora</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Nome do anfitrião</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>Network discovery in progress ...</source>
        <translation>Deteção de rede em curso...</translation>
    </message>
    <message>
        <source>Restart network discovery</source>
        <translation>Reiniciar a deteção de rede</translation>
    </message>
    <message>
        <source>Select the printer to install from the list and click on "Next" to continue installation.</source>
        <translation>Selecione na lista a impressora a instalar e clique em "Seguinte" para continuar a instalação.</translation>
    </message>
    <message>
        <source>Manually add a printer (USB connection required)</source>
        <translation>Adicionar manualmente uma impressora (requer ligação USB)</translation>
    </message>
    <message>
        <source>Detection failed</source>
        <translation>Falha na deteção</translation>
    </message>
    <message>
        <source>Printer detection time out, no network printer found.
Make sure your printer is ready and connected to the network (LAN) and launch a new detection by clicking the "OK" button, then the "Restart network discovery" button.
Contact your Network Administrator if the problem still occurs.</source>
        <translation>Tempo limite de deteção excedido: não foi encontrada nenhuma impressora de rede.
Certifique-se de que a impressora está pronta e ligada à rede (LAN) e inicie uma nova deteção: clique no botão "OK" e, em seguida, no botão "Reiniciar a deteção de rede".
Se o problema persistir, contacte o administrador de rede.</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>Sem comunicação com a impressora</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>Nenhuma impressora detetada.
Verifique a ligação entre a impressora e o computador, clique em "Sair" e execute novamente este assistente.
Se o problema persistir, contacte o seu revendedor para obter assistência.</translation>
    </message>
</context>
<context>
    <name>IpAddressingType</name>
    <message>
        <source>IP addressing type</source>
        <translation>Tipo de endereçamento IP</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_IPAdressingType_Msg</source>
        <translation>Para encontrar e configurar a impressora na rede, ligue a impressora com o cabo USB e selecione-a na lista abaixo.</translation>
    </message>
    <message>
        <source>Please select the printer:</source>
        <translation>Selecione a impressora:</translation>
    </message>
    <message>
        <source>No printer selected</source>
        <translation>Nenhuma impressora selecionada</translation>
    </message>
    <message>
        <source>Select how the printer gets its IP address:</source>
        <translation>Selecione como a impressora obtém o endereço IP:</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>IP estático</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>IPV4 address:</source>
        <translation>Endereço IPv4:</translation>
    </message>
    <message>
        <source>Subnet mask:</source>
        <translation>Máscara de sub-rede:</translation>
    </message>
    <message>
        <source>Default gateway:</source>
        <translation>Gateway predefinido:</translation>
    </message>
    <message>
        <source>WINS address:</source>
        <translation>Endereço WINS:</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>Nome do anfitrião:</translation>
    </message>
    <message>
        <source>The field requires four decimal numbers, each ranging from 0 to 255, separated by periods</source>
        <translation>O campo requer quatro números decimais, cada um entre 0 e 255, separados por pontos</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>Sem comunicação com a impressora</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>Nenhuma impressora detetada.
Verifique a ligação entre a impressora e o computador, clique em "Sair" e execute novamente este assistente.
Se o problema persistir, contacte o seu revendedor para obter assistência.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The DHCP printer port will be converted to fixed IP address.
Do you want to proceed ?</source>
        <translation>A porta de impressora DHCP será convertida para um endereço IP fixo.
Pretende continuar?</translation>
    </message>
</context>
<context>
    <name>InstanceCreation</name>
    <message>
        <source>Printer instance creation</source>
        <translation>Criação da instância da impressora</translation>
    </message>
    <message>
        <source>Port name:</source>
        <translation>Nome da porta:</translation>
    </message>
    <message>
        <source>Printer name:</source>
        <translation>Nome da impressora:</translation>
    </message>
    <message>
        <source>The field cannot be empty</source>
        <translation>O campo não pode estar vazio</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>Nome do anfitrião:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Endereço IP:</translation>
    </message>
    <message>
        <source>The field requires between 1 and 15 alphanumeric characters or underscores</source>
        <translation>O campo requer entre 1 e 15 caracteres alfanuméricos ou caracteres de sublinhado</translation>
    </message>
    <message>
        <source>The field requires four decimal numbers, each ranging from 0 to 255, separated by periods</source>
        <translation>O campo requer quatro números decimais, cada um entre 0 e 255, separados por pontos</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Configuração da impressora</translation>
    </message>
    <message>
        <source>The printer setup could not be performed.
Click "Exit" then run this wizard again.
If the problem persists, contact your reseller for assistance.</source>
        <translation>Não foi possível configurar a impressora.
Clique em "Sair" e execute novamente este assistente.
Se o problema persistir, contacte o seu revendedor para obter assistência.</translation>
    </message>
    <message>
        <source>Port name already in use</source>
        <translation>Nome da porta já utilizado</translation>
    </message>
    <message>
        <source>The name is already used by a port.
To change the name, click on "Back".
To update the port, click on "Continue".</source>
        <translation>O nome já é utilizado por uma porta.
Para alterar o nome, clique em "Voltar".
Para atualizar a porta, clique em "Continuar".</translation>
    </message>
    <message>
        <source>Port creation impossible</source>
        <translation>Impossível criar a porta</translation>
    </message>
    <message>
        <source>You are not allowed to create the port.
Click "Exit" then run this wizard again.
If the problem persists, contact your Network Administrator.</source>
        <translation>Não tem permissão para criar a porta.
Clique em "Sair" e execute novamente este assistente.
Se o problema persistir, contacte o administrador de rede.</translation>
    </message>
    <message>
        <source>Driver not found</source>
        <translation>Controlador não encontrado</translation>
    </message>
    <message>
        <source>The printer driver is not installed.
Please, proceed with its installation. Click "Exit" then run this wizard again.
If the problem persists, contact your reseller for assistance.</source>
        <translation>O controlador da impressora não está instalado.
Proceda à sua instalação. Clique em "Sair" e execute novamente este assistente.
Se o problema persistir, contacte o seu revendedor para obter assistência.</translation>
    </message>
    <message>
        <source>Printer name already in use</source>
        <translation>Nome de impressora já utilizado</translation>
    </message>
    <message>
        <source>The requested name is already in use, the installation has been performed with the following name : "%1".</source>
        <translation>O nome pedido já está a ser utilizado; a instalação foi efetuada com o seguinte nome: "%1".</translation>
    </message>
</context>
<context>
    <name>InstallationComplete</name>
    <message>
        <source>Setup complete</source>
        <translation>Configuração concluída</translation>
    </message>
    <message>
        <source>Your printer has been successfully installed.</source>
        <translation>A impressora foi instalada com êxito.</translation>
    </message>
</context>
<context>
    <name>RegularCleaningBrisca</name>
    <message>
        <source>Regular Cleaning</source>
        <translation>Limpeza regular</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform a regular cleaning of the printer</source>
        <translation>Este assistente ajuda-o passo a passo a efetuar uma limpeza regular da impressora</translation>
    </message>
</context>
<context>
    <name>PreRequestesBrisca</name>
    <message>
        <source>Prerequisites</source>
        <translation>Pré-requisitos</translation>
    </message>
    <message>
        <source>Please prepare a swab provided by Nuvara</source>
        <translation>Tenha à mão um cotonete fornecido pela Nuvara</translation>
    </message>
    <message>
        <source>Regular cleaning is a guarantee for optimal printing quality and protects the warranty of the printer.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>A limpeza regular assegura uma qualidade de impressão ideal e preserva a garantia da impressora.
Utilize sempre materiais de limpeza Nuvara Kelvaro.</translation>
    </message>
    <message>
        <source>Advanced cleaning is required to fully clean all transport rollers.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>É necessária uma limpeza avançada para limpar completamente todos os rolos de transporte.
Utilize sempre materiais de limpeza Nuvara Kelvaro.</translation>
    </message>
</context>
<context>
    <name>CassettesAxesCleaningBrisca</name>
    <message>
        <source>Cassettes axes cleaning</source>
        <translation>Limpeza dos eixos das cassetes</translation>
    </message>
    <message>
        <source>Open the side door of the printer and remove the 2 cassettes from the printer (blue and orange cassettes)</source>
        <translation>Abra a porta lateral da impressora e retire as 2 cassetes da impressora (cassetes azul e laranja)</translation>
    </message>
    <message>
        <source>Remove the film and ribbon from the 2 cassettes (blue and orange)</source>
        <translation>Retire a película e a fita das 2 cassetes (azul e laranja)</translation>
    </message>
    <message>
        <source>Take the swab supplied by Nuvara and rub it along the different axes of the 2 cassettes (blue and orange)</source>
        <translation>Pegue no cotonete fornecido pela Nuvara e passe-o ao longo dos vários eixos das 2 cassetes (azul e laranja)</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.
 Keep the swab for the next step (Print head cleaning)</source>
        <translation>Para realizar este passo, certifique-se de que a impressora foi previamente desbloqueada, utilizando a chave da impressora ou introduzindo o código de desbloqueio no ecrã LCD.
 Guarde o cotonete para o passo seguinte (Limpeza da cabeça de impressão)</translation>
    </message>
    <message>
        <source>Keep the swab for the next step (Print head cleaning)</source>
        <translation>Guarde o cotonete para o passo seguinte (Limpeza da cabeça de impressão)</translation>
    </message>
</context>
<context>
    <name>PrintHeadCleaningBrisca</name>
    <message>
        <source>Print head cleaning</source>
        <translation>Limpeza da cabeça de impressão</translation>
    </message>
    <message>
        <source>Rub the swab along the print head for a few seconds</source>
        <translation>Passe o cotonete ao longo da cabeça de impressão durante alguns segundos</translation>
    </message>
    <message>
        <source>Close the side door of the printer, leaving the cassettes out of the printer</source>
        <translation>Feche a porta lateral da impressora, deixando as cassetes fora da impressora</translation>
    </message>
    <message>
        <source>Please keep the cleaning pen for the rest of the cleaning process.</source>
        <translation>Guarde a caneta de limpeza para o resto do processo de limpeza.</translation>
    </message>
</context>
<context>
    <name>AdhesiveCardCleaningBrisca</name>
    <message>
        <source>Adhesive cleaning card</source>
        <translation>Cartão de limpeza adesivo</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card</source>
        <translation>Pegue no cartão de limpeza adesivo Nuvara Kelvaro</translation>
    </message>
    <message>
        <source>Remove the protective film from the adhesive surface of the card</source>
        <translation>Retire a película protetora da superfície adesiva do cartão</translation>
    </message>
    <message>
        <source>Insert the card through the printer's rear slot and the cleaning will start automatically</source>
        <translation>Insira o cartão pela ranhura traseira da impressora e a limpeza iniciará automaticamente</translation>
    </message>
    <message>
        <source>Insert the card into the printer's front slot insertion and the cleaning will start automatically.</source>
        <translation>Insira o cartão na ranhura de inserção frontal da impressora e a limpeza iniciará automaticamente.</translation>
    </message>
    <message>
        <source>Remove the adhesive card from the printer</source>
        <translation>Retire o cartão adesivo da impressora</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>Não utilize um cartão pré-impregnado.</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>Para realizar este passo, certifique-se de que a impressora foi previamente desbloqueada, utilizando a chave da impressora ou introduzindo o código de desbloqueio no ecrã LCD.</translation>
    </message>
</context>
<context>
    <name>CleaningFinishBrisca</name>
    <message>
        <source>Cleaning process end</source>
        <translation>Fim do processo de limpeza</translation>
    </message>
    <message>
        <source>Insert the film and ribbon respectively into the blue and orange cassettes</source>
        <translation>Insira a película e a fita, respetivamente, nas cassetes azul e laranja</translation>
    </message>
    <message>
        <source>Insert the 2 cassettes (blue and orange) in the printer and close the side door of the printer</source>
        <translation>Insira as 2 cassetes (azul e laranja) na impressora e feche a porta lateral da impressora</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the desired position</source>
        <translation>Ajuste o regulador de espessura dos cartões para a posição pretendida</translation>
    </message>
    <message>
        <source>Insert cards in the printer feeder and close the feeder</source>
        <translation>Insira cartões no alimentador da impressora e feche o alimentador</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>Para realizar este passo, certifique-se de que a impressora foi previamente desbloqueada, utilizando a chave da impressora ou introduzindo o código de desbloqueio no ecrã LCD.</translation>
    </message>
</context>
<context>
    <name>AdvancedCleaningBrisca</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>Limpeza avançada</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform an advanced cleaning of the printer</source>
        <translation>Este assistente ajuda-o passo a passo a efetuar uma limpeza avançada da impressora</translation>
    </message>
</context>
<context>
    <name>PrepareForCleaningBrisca</name>
    <message>
        <source>Preparing printer for cleaning</source>
        <translation>Preparação da impressora para a limpeza</translation>
    </message>
    <message>
        <source>Remove all cards from the feeder</source>
        <translation>Retire todos os cartões do alimentador</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the maximum position</source>
        <translation>Ajuste o regulador de espessura dos cartões para a posição máxima</translation>
    </message>
    <message>
        <source>Close the printer feeder</source>
        <translation>Feche o alimentador da impressora</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>Para realizar este passo, certifique-se de que a impressora foi previamente desbloqueada, utilizando a chave da impressora ou introduzindo o código de desbloqueio no ecrã LCD.</translation>
    </message>
</context>
<context>
    <name>TShapedCardCleaningBrisca</name>
    <message>
        <source>T-shaped cleaning card</source>
        <translation>Cartão de limpeza em forma de T</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro «T» shaped cleaning card</source>
        <translation>Pegue no cartão de limpeza Nuvara Kelvaro em forma de «T»</translation>
    </message>
    <message>
        <source>Insert the card as indicated through the printer's rear receptacle and the cleaning will start automatically</source>
        <translation>Insira o cartão conforme indicado pela ranhura traseira da impressora e a limpeza iniciará automaticamente</translation>
    </message>
    <message>
        <source>Insert the card into the printer's front slot insertion and the cleaning will start automatically.</source>
        <translation>Insira o cartão na ranhura de inserção frontal da impressora e a limpeza iniciará automaticamente.</translation>
    </message>
    <message>
        <source>Remove the «T» shaped card from the printer and click on «Next»</source>
        <translation>Retire o cartão em forma de «T» da impressora e clique em «Seguinte»</translation>
    </message>
</context>
<context>
    <name>CleaningFeederRoller</name>
    <message>
        <source>Loader roller cleaning</source>
        <translation>Limpeza do rolo do alimentador</translation>
    </message>
    <message>
        <source>Open the printer feeder door, take the cleaning pen supplied by Nuvara and rub it along the feeder roller.</source>
        <translation>Abra a porta do alimentador da impressora, pegue na caneta de limpeza fornecida pela Nuvara e passe-a ao longo do rolo do alimentador.</translation>
    </message>
    <message>
        <source>Close the door of the printer feeder.</source>
        <translation>Feche a porta do alimentador da impressora.</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>Para realizar este passo, certifique-se de que a impressora foi previamente desbloqueada, utilizando a chave da impressora ou introduzindo o código de desbloqueio no ecrã LCD.</translation>
    </message>
</context>
<context>
    <name>LaminateOnlyWizard</name>
    <message>
        <source>Welcome to the lamination-only wizard</source>
        <translation>Bem-vindo ao assistente de laminação sem impressão</translation>
    </message>
</context>
<context>
    <name>PrepareForLamination</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>Preparação do módulo de laminação</translation>
    </message>
    <message>
        <source>1. Make sure that the printer and lamination module(s) are switched on.</source>
        <translation>1. Certifique-se de que a impressora e o(s) módulo(s) de laminação estão ligados.</translation>
    </message>
    <message>
        <source>2. Insert cards in the feeder.</source>
        <translation>2. Insira cartões no alimentador.</translation>
    </message>
    <message>
        <source>3. Insert a film in the lamination module.</source>
        <translation>3. Insira uma película no módulo de laminação.</translation>
    </message>
    <message>
        <source>4. Close the printer cover and lamination module door.</source>
        <translation>4. Feche a tampa da impressora e a porta do módulo de laminação.</translation>
    </message>
    <message>
        <source>The parameters used are those defined in the lamination settings menu. Please make sure that the printer feeder/hopper param are correct before running this wizard. If you want to modify a parameter,please exit and relaunch this wizard.</source>
        <translation>Os parâmetros utilizados são os definidos no menu de definições de laminação. Antes de executar este assistente, certifique-se de que os parâmetros do alimentador/bandeja de saída da impressora estão corretos. Se pretender alterar um parâmetro, saia e volte a iniciar este assistente.</translation>
    </message>
</context>
<context>
    <name>CardsNumberToLaminate</name>
    <message>
        <source>Number of cards to laminate</source>
        <translation>Número de cartões a laminar</translation>
    </message>
    <message>
        <source>Please, define the number of cards to laminate (1-%1)</source>
        <translation>Defina o número de cartões a laminar (1-%1)</translation>
    </message>
    <message>
        <source>Start laminating</source>
        <translation>Iniciar a laminação</translation>
    </message>
</context>
<context>
    <name>EncodingTestWizard</name>
    <message>
        <source>Start PC/SC encoder control wizard</source>
        <translation>Iniciar o assistente de verificação do codificador PC/SC</translation>
    </message>
</context>
<context>
    <name>PrepareEncodTest</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Preparação da impressora</translation>
    </message>
    <message>
        <source>The PC/SC encoder checking wizard lets you carry out a basic check on the operation of a PC/SC encoder in the printer by reading the ATR code.</source>
        <translation>O assistente de verificação do codificador PC/SC permite efetuar uma verificação básica do funcionamento de um codificador PC/SC na impressora através da leitura do código ATR.</translation>
    </message>
    <message>
        <source>Before you start, please make sure that:</source>
        <translation>Antes de começar, certifique-se de que:</translation>
    </message>
    <message>
        <source>1. The PC/SC driver for the encoder is correctly installed on your computer</source>
        <translation>1. O controlador PC/SC do codificador está corretamente instalado no computador</translation>
    </message>
    <message>
        <source>2. Your test cards are compatible with the encoder</source>
        <translation>2. Os cartões de teste são compatíveis com o codificador</translation>
    </message>
    <message>
        <source>Only encoders connected via USB can be tested.</source>
        <translation>Só é possível testar codificadores ligados por USB.</translation>
    </message>
</context>
<context>
    <name>EncodSelection</name>
    <message>
        <source>Selecting encoder and card type to check</source>
        <translation>Seleção do codificador e do tipo de cartão a verificar</translation>
    </message>
    <message>
        <source>Select the encoder you want to check:</source>
        <translation>Selecione o codificador que pretende verificar:</translation>
    </message>
    <message>
        <source>Select the type of card to check:</source>
        <translation>Selecione o tipo de cartão a verificar:</translation>
    </message>
    <message>
        <source>Contact smart card</source>
        <translation>Cartão com chip de contacto</translation>
    </message>
    <message>
        <source>Contactless smart card (RFID)</source>
        <translation>Cartão com chip sem contacto (RFID)</translation>
    </message>
</context>
<context>
    <name>PCSCTesting</name>
    <message>
        <source>PC/SC testing</source>
        <translation>Teste PC/SC</translation>
    </message>
    <message>
        <source>Select the type of test desired</source>
        <translation>Selecione o tipo de teste pretendido</translation>
    </message>
    <message>
        <source>1 test on 1 card</source>
        <translation>1 teste em 1 cartão</translation>
    </message>
    <message>
        <source>1 test on 10 cards</source>
        <translation>1 teste em 10 cartões</translation>
    </message>
    <message>
        <source>10 tests on 1 card</source>
        <translation>10 testes em 1 cartão</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_TestsLbl</source>
        <translation>teste(s) em</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_CardsLbl</source>
        <translation>cartão(ões)</translation>
    </message>
    <message>
        <source>Start tests</source>
        <translation>Iniciar testes</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Number of reads OK</source>
        <translation>Número de leituras bem-sucedidas</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_ReadsFailedLbl</source>
        <translation>Número de leituras falhadas</translation>
    </message>
    <message>
        <source>Make sure you have loaded a sufficient number of cards into the printer.</source>
        <translation>Certifique-se de que colocou um número suficiente de cartões na impressora.</translation>
    </message>
</context>
<context>
    <name>EncodingPCSC</name>
    <message>
        <source>Contact / contactless encoding</source>
        <translation>Codificação com contacto / sem contacto</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCLbl</source>
        <translation>Verificação PC / SC</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCBtn</source>
        <translation>Iniciar o assistente de verificação PC/SC</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_Tooltip</source>
        <translation>PC/SC (Personal Computer/Smart Card) é uma norma de interoperabilidade para o diálogo entre computadores e cartões com chip, disponível na maioria dos sistemas operativos.</translation>
    </message>
</context>
<context>
    <name>RewriteEraseWizard</name>
    <message>
        <source>Rewrite erasing wizard</source>
        <translation>Assistente de apagamento de cartões regraváveis</translation>
    </message>
</context>
<context>
    <name>ErasingRWCards</name>
    <message>
        <source>Rewritable erasing</source>
        <translation>Apagamento de cartões regraváveis</translation>
    </message>
    <message>
        <source>Number of cards to erase (1-%1)</source>
        <translation>Número de cartões a apagar (1-%1)</translation>
    </message>
    <message>
        <source>Start erasing</source>
        <translation>Iniciar o apagamento</translation>
    </message>
    <message>
        <source>The rewrite erasing operation is only applied to the front side of the card.
Erasing speed and temperature applied are the ones set in the rewrite settings menu.</source>
        <translation>A operação de apagamento Rewrite só é aplicada à frente do cartão.
A velocidade e a temperatura de apagamento aplicadas são as definidas no menu de definições Rewrite.</translation>
    </message>
</context>
<context>
    <name>HoloPrintingWizard</name>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_Title</source>
        <translation>Assistente de aplicação de verniz holográfico</translation>
    </message>
</context>
<context>
    <name>CardsNumberToPrint</name>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo</source>
        <translation>Aplicação do verniz holográfico</translation>
    </message>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo_Text</source>
        <translation>Defina o número de cartões a imprimir (1-99)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo_Btn</source>
        <translation>Iniciar a aplicação do verniz holográfico</translation>
    </message>
</context>
<context>
    <name>ScanOnlyWizard</name>
    <message>
        <source>Scanning wizard</source>
        <translation>Assistente de digitalização</translation>
    </message>
    <message>
        <source>This wizard will assist you step-by-step to scan a batch of preprinted cards</source>
        <translation>Este assistente ajuda-o passo a passo a digitalizar um lote de cartões pré-impressos</translation>
    </message>
</context>
<context>
    <name>ScanningCards</name>
    <message>
        <source>Scanning operation</source>
        <translation>Operação de digitalização</translation>
    </message>
    <message>
        <source>1. Please, remove the blank cards from the feeder and insert the pre-printed cards to be scanned.</source>
        <translation>1. Retire os cartões em branco do alimentador e insira os cartões pré-impressos a digitalizar.</translation>
    </message>
    <message>
        <source>2. Images will be stored in the following repository:</source>
        <translation>2. As imagens serão guardadas na seguinte pasta:</translation>
    </message>
    <message>
        <source>3. Please specify the sides of the card to be saved:</source>
        <translation>3. Especifique as faces do cartão a guardar:</translation>
    </message>
    <message>
        <source>4. Number of cards to scan (from 1 to 99):</source>
        <translation>4. Número de cartões a digitalizar (de 1 a 99):</translation>
    </message>
    <message>
        <source>Start scanning</source>
        <translation>Iniciar a digitalização</translation>
    </message>
    <message>
        <source>Front / Back</source>
        <translation>Frente / Verso</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Verso</translation>
    </message>
    <message>
        <source>Please, select a directory for scanned images storage</source>
        <translation>Selecione uma pasta para guardar as imagens digitalizadas</translation>
    </message>
    <message>
        <source>Scanner image directory error!</source>
        <translation>Erro na pasta de imagens do digitalizador!</translation>
    </message>
    <message>
        <source>The specified directory for scanned images storage does not exist anymore!
Please, enter a valid directory path!</source>
        <translation>A pasta especificada para guardar as imagens digitalizadas já não existe!
Introduza um caminho de pasta válido!</translation>
    </message>
    <message>
        <source>Feeder empty, please insert cards!</source>
        <translation>Alimentador vazio: insira cartões!</translation>
    </message>
    <message>
        <source>There are not enough cards to complete the scanning process!</source>
        <translation>Não existem cartões suficientes para concluir a digitalização!</translation>
    </message>
</context>
<context>
    <name>ScanOnlyErrorDialogWidget</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>GenericSettingPage</name>
    <message>
        <source>Ribbon</source>
        <translation>Fita</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Cartão</translation>
    </message>
    <message>
        <source>Resolution and Speed</source>
        <translation>Resolução e velocidade</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>No transfer areas</source>
        <translation>Áreas sem transferência</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Camada protetora</translation>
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
        <translation>Laminação</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <translation>Codificação magnética</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Digitalizador</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Segurança</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>Retransfert</source>
        <translation>Retransferência</translation>
    </message>
</context>
<context>
    <name>CardInputOutput</name>
    <message>
        <source>Card input / output</source>
        <translation>Entrada / saída de cartões</translation>
    </message>
    <message>
        <source>Card input</source>
        <translation>Entrada de cartões</translation>
    </message>
    <message>
        <source>Card output</source>
        <translation>Saída de cartões</translation>
    </message>
    <message>
        <source>Card output in error</source>
        <translation>Saída dos cartões com erro</translation>
    </message>
    <message>
        <source>Unknown configuration</source>
        <translation>Configuração desconhecida</translation>
    </message>
    <message>
        <source>Last used configuration</source>
        <translation>Última configuração utilizada</translation>
    </message>
    <message>
        <source>Printer feeder</source>
        <translation>Alimentador</translation>
    </message>
    <message>
        <source>Automatic selection of the feeder</source>
        <translation>Seleção automática</translation>
    </message>
    <message>
        <source>Manual insertion</source>
        <translation>Inserção manual</translation>
    </message>
    <message>
        <source>Output hopper</source>
        <translation>Bandeja de saída</translation>
    </message>
    <message>
        <source>Bezel</source>
        <translation>Abertura frontal</translation>
    </message>
    <message>
        <source>Reject box</source>
        <translation>Caixa de rejeição</translation>
    </message>
    <message>
        <source>Manual ejection</source>
        <translation>Ejeção manual</translation>
    </message>
    <message>
        <source>Lower reject slot</source>
        <translation>Ranhura de rejeição inferior</translation>
    </message>
    <message>
        <source>Front side (F)</source>
        <translation>Frente (F)</translation>
    </message>
    <message>
        <source>Rear side (R)</source>
        <translation>Verso (R)</translation>
    </message>
    <message>
        <source>Last printed side</source>
        <translation>Última face impressa</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Verso</translation>
    </message>
    <message>
        <source>Card output side to show</source>
        <translation>Face a apresentar na saída do cartão</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Card_SpecificEjectionMode_Lbl</source>
        <translation>Ativar o modo de ejeção específico para cartões finos (+/- 10 mil)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Card_SpecificEjectionMode_Tooltip</source>
        <translation>Esta opção ativa um modo de ejeção específico para facilitar a ejeção de cartões finos (espessura de +/- 10 mil) para a bandeja de saída da impressora.</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardOptionsTitle</source>
        <translation>Opções do cartão</translation>
    </message>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardFormatLbl</source>
        <translation>Formato do cartão</translation>
    </message>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardFormatTooltip</source>
        <translation>Ao imprimir com o software Jarvo Shelvo ou Jarvo Visten, o formato do cartão não é tido em conta pelo controlador da impressora. Aplica-se ao imprimir a partir de uma aplicação de terceiros.</translation>
    </message>
</context>
<context>
    <name>PrintingOptions</name>
    <message>
        <source>Printing options</source>
        <translation>Opções de impressão</translation>
    </message>
    <message>
        <source>Card orientation</source>
        <translation>Orientação do cartão</translation>
    </message>
    <message>
        <source>180 degrees card rotation</source>
        <translation>Rotação de 180 graus do cartão</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Verso</translation>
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
        <translation>Aplicar na frente</translation>
    </message>
    <message>
        <source>Apply on back side</source>
        <translation>Aplicar no verso</translation>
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
        <translation>Modo de espera da impressora</translation>
    </message>
    <message>
        <source>Printer sleep mode</source>
        <translation>Modo de suspensão da impressora</translation>
    </message>
    <message>
        <source>Enable standby mode</source>
        <translation>Ativar o modo de espera</translation>
    </message>
    <message>
        <source>Enable sleep mode</source>
        <translation>Ativar o modo de suspensão</translation>
    </message>
    <message>
        <source>after</source>
        <translation>após</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>This mode keeps the printer active in low-power mode and automatically restarts it for the next print job.</source>
        <translation>Este modo mantém a impressora ativa num modo de baixo consumo e reinicia-a automaticamente para o trabalho de impressão seguinte.</translation>
    </message>
    <message>
        <source>This mode considerably reduces the printer's energy consumption. For the next print job, press the printer's ON/OFF button to restart it.</source>
        <translation>Este modo reduz consideravelmente o consumo de energia da impressora. Para o trabalho de impressão seguinte, prima o botão ON/OFF da impressora para a reiniciar.</translation>
    </message>
</context>
<context>
    <name>PrinterPage</name>
    <message>
        <source>The printer's sleep mode only starts when the software is closed.</source>
        <translation>O modo de suspensão da impressora só é iniciado quando o software é fechado.</translation>
    </message>
</context>
<context>
    <name>IpSettings</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_Lbl</source>
        <translation>Definições IP</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_IPAdressingType_Lbl</source>
        <translation>Tipo de endereçamento IP</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_DHCPLbl</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_StaticIPLbl</source>
        <translation>IP estático</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_IPAdressLbl</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_SubnetmaskLbl</source>
        <translation>Máscara de sub-rede</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_GatewayLbl</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_ApplyConfiguration</source>
        <translation>Aplicar configuração de rede</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_RefreshConfiguration</source>
        <translation>Atualizar configuração de rede</translation>
    </message>
</context>
<context>
    <name>NetworkInfoWidget</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_MACAddressLbl</source>
        <translation>Endereço MAC</translation>
    </message>
</context>
<context>
    <name>NetworkWizardLink</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardWidget_Lbl</source>
        <translation>Assistente de rede</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardLbl</source>
        <translation>Assistente de instalação em rede</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardBtn</source>
        <translation>Iniciar o assistente</translation>
    </message>
</context>
<context>
    <name>FrontBackOptions</name>
    <message>
        <source>Front / Back options</source>
        <translation>Opções de frente / verso</translation>
    </message>
    <message>
        <source>Front / Back printing</source>
        <translation>Impressão frente / verso</translation>
    </message>
    <message>
        <source>Enable dual side printing (Front / Back printing)</source>
        <translation>Ativar a impressão em dupla face (impressão frente / verso)</translation>
    </message>
    <message>
        <source>Front / Back combination</source>
        <translation>Combinação frente / verso</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Verso</translation>
    </message>
</context>
<context>
    <name>ScannedImageSettings</name>
    <message>
        <source>Image settings</source>
        <translation>Definições de imagem</translation>
    </message>
    <message>
        <source>Image resolution</source>
        <translation>Resolução da imagem</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Formato da imagem</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Modo de cor</translation>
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
        <translation>Escala de cinzentos</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
</context>
<context>
    <name>ScannerSettings</name>
    <message>
        <source>Scanner settings</source>
        <translation>Definições do digitalizador</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Deslocamento</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Comprimento</translation>
    </message>
</context>
<context>
    <name>RibbonsDisplayer</name>
    <message>
        <source>Ribbons information</source>
        <translation>Informações das fitas</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Fita</translation>
    </message>
    <message>
        <source>Retransfer film</source>
        <translation>Película de retransferência</translation>
    </message>
    <message>
        <source>(Front: %1 / Back: %2)</source>
        <translation>(Frente: %1 / Verso: %2)</translation>
    </message>
    <message>
        <source>(Front: %1)</source>
        <translation>(Frente: %1)</translation>
    </message>
</context>
<context>
    <name>ResolutionPrintSpeed</name>
    <message>
        <source>Image resolution and optimization</source>
        <translation>Resolução e otimização da imagem</translation>
    </message>
    <message>
        <source>Printing resolution</source>
        <translation>Resolução de impressão</translation>
    </message>
    <message>
        <source>Pre-smoothing</source>
        <translation>Pré-suavização</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Suavização</translation>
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
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Defines the required printing resolution.
A high resolution provides superior printing quality but can slow down printing speed.</source>
        <translation>Define a resolução de impressão necessária.
Uma resolução elevada proporciona uma qualidade de impressão superior, mas pode reduzir a velocidade de impressão.</translation>
    </message>
    <message>
        <source>Note: 1200 dpi is only available for monochrome printing.</source>
        <translation>Nota: 1200 dpi só está disponível para impressão monocromática.</translation>
    </message>
    <message>
        <source>Applies pre-processing to the image (before extracting black dots) to improve image sharpness:</source>
        <translation>Aplica um pré-processamento à imagem (antes da extração dos pontos pretos) para melhorar a nitidez:</translation>
    </message>
    <message>
        <source>- Standard: Pre-processing applied once.</source>
        <translation>- Padrão: pré-processamento aplicado uma vez.</translation>
    </message>
    <message>
        <source>- None: No pre-processing applied.</source>
        <translation>- Nenhum: sem pré-processamento.</translation>
    </message>
    <message>
        <source>- Advanced: Pre-processing applied twice to optimise visual results.</source>
        <translation>- Avançado: pré-processamento aplicado duas vezes para otimizar o resultado visual.</translation>
    </message>
    <message>
        <source>Applies processing to the image (after extracting black dots) to improve image sharpness:</source>
        <translation>Aplica um processamento à imagem (após a extração dos pontos pretos) para melhorar a nitidez:</translation>
    </message>
    <message>
        <source>- Standard: Processing applied once.</source>
        <translation>- Padrão: processamento aplicado uma vez.</translation>
    </message>
    <message>
        <source>- None: No processing applied.</source>
        <translation>- Nenhum: sem processamento.</translation>
    </message>
    <message>
        <source>- Advanced: Processing applied twice to optimise visual rendering.</source>
        <translation>- Avançado: processamento aplicado duas vezes para otimizar a reprodução visual.</translation>
    </message>
</context>
<context>
    <name>OptimizationPage</name>
    <message>
        <source>The automatic card pre-loading option can be only activated if the "Card output" option in the "Card" menu is set to "Reject box".</source>
        <translation>A opção de pré-carregamento automático de cartões só pode ser ativada se a opção "Saída de cartões" do menu "Cartão" estiver definida como "Caixa de rejeição".</translation>
    </message>
</context>
<context>
    <name>RibbonInformation</name>
    <message>
        <source>Ribbon information</source>
        <translation>Informações da fita</translation>
    </message>
    <message>
        <source>Ribbon selection</source>
        <translation>Seleção da fita</translation>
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
        <translation>Escolha da fita</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identificação</translation>
    </message>
    <message>
        <source>Remaining capacity</source>
        <translation>Capacidade restante</translation>
    </message>
    <message>
        <source>Ribbon automatically detected by the printer</source>
        <translation>Fita detetada automaticamente pela impressora</translation>
    </message>
    <message>
        <source>Ribbon defined manually by the user</source>
        <translation>Fita definida manualmente pelo utilizador</translation>
    </message>
    <message>
        <source>Ribbon not detected</source>
        <translation>Fita não detetada</translation>
    </message>
</context>
<context>
    <name>RibbonSynchronization</name>
    <message>
        <source>Ribbon synchronization</source>
        <translation>Sincronização da fita</translation>
    </message>
    <message>
        <source>Automatic ribbon synchronization</source>
        <translation>Sincronização automática da fita</translation>
    </message>
    <message>
        <source>Disabling automatic ribbon synchronization can affect and deteriorate printing quality. However, you can reactivate the automatic sychronization of the ribbon at any time.</source>
        <translation>A desativação da sincronização automática da fita pode afetar e deteriorar a qualidade de impressão. No entanto, pode reativar a sincronização automática da fita a qualquer momento.</translation>
    </message>
</context>
<context>
    <name>WiFiConfig</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiCfg_Lbl</source>
        <translation>Configuração Wi-Fi</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiFrecuency_Lbl</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiSecurity_Lbl</source>
        <translation>Segurança</translation>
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
        <translation>Ponto de acesso</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiOn_Lbl</source>
        <translation>Wi-Fi ativado</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiOff_Lbl</source>
        <translation>Wi-Fi desativado</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_ApplyWiFi</source>
        <translation>Aplicar configuração Wi-Fi</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_RefreshWiFi</source>
        <translation>Atualizar configuração Wi-Fi</translation>
    </message>
</context>
<context>
    <name>NetworkPage</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_PanelLbl%1</source>
        <translation>No caso de uma instalação em rede com vários postos de trabalho ligados à impressora, recomenda-se instalar %1 em modo mínimo.</translation>
    </message>
</context>
<context>
    <name>DigitalScrambling</name>
    <message>
        <source>Data used for printing (Digital Erasing)</source>
        <translation>Dados utilizados para a impressão (apagamento digital)</translation>
    </message>
    <message>
        <source>Erase the data used for the printing job</source>
        <translation>Apagar os dados utilizados para o trabalho de impressão</translation>
    </message>
    <message>
        <source>Erases the data used for the print job to make sure it cannot be restored or reused.</source>
        <translation>Apaga os dados utilizados para o trabalho de impressão para garantir que não podem ser recuperados nem reutilizados.</translation>
    </message>
</context>
<context>
    <name>LisquelSecurity</name>
    <message>
        <source>Data printed on the ribbon (Lisquel)</source>
        <translation>Dados impressos na fita (Lisquel)</translation>
    </message>
    <message>
        <source>Hide the data printed on the ribbon</source>
        <translation>Ocultar os dados impressos na fita</translation>
    </message>
    <message>
        <source>Masks the data printed on the used ribbon to make it unreadable and unusable.</source>
        <translation>Oculta os dados impressos na fita usada para os tornar ilegíveis e inutilizáveis.</translation>
    </message>
</context>
<context>
    <name>ResolutionControlWidget</name>
    <message>
        <source>Current resolution not compatible with Lisquel</source>
        <translation>Resolução atual não compatível com Lisquel</translation>
    </message>
    <message>
        <source>Please note that the Lisquel feature is only compatible for 300 dpi resolution.
Activating the feature will switch the system to 300 dpi resolution.
Would you like to continue ? </source>
        <translation>Tenha em atenção que a funcionalidade Lisquel só é compatível com a resolução de 300 dpi.
A ativação da funcionalidade mudará o sistema para a resolução de 300 dpi.
Pretende continuar? </translation>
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
        <translation>Tons monocromáticos</translation>
    </message>
    <message>
        <source>Colour design printing with monochrome ribbons: Applies a treatment that converts the colours of the image into monochrome and white shades to nuance the image's visual rendering.</source>
        <translation>Impressão de designs a cores com fitas monocromáticas: aplica um tratamento que converte as cores da imagem em tons monocromáticos e brancos para matizar a reprodução visual da imagem.</translation>
    </message>
    <message>
        <source>Monochrome and white</source>
        <translation>Monocromático e branco</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Escala de cinzentos</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Pontilhado</translation>
    </message>
    <message>
        <source>Clustered dithering</source>
        <translation>Pontilhado agrupado</translation>
    </message>
    <message>
        <source>Black resin adjustment</source>
        <translation>Ajuste da resina preta</translation>
    </message>
    <message>
        <source>Printing threshold of a printable point</source>
        <translation>Limiar de impressão de um ponto imprimível</translation>
    </message>
</context>
<context>
    <name>ShortPanels</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Printing_Colors_ShortPanelSettingsTitle</source>
        <translation>Definições de painéis curtos</translation>
    </message>
    <message>
        <source>Short panels application mode</source>
        <translation>Modo de aplicação dos painéis curtos</translation>
    </message>
    <message>
        <source>Defines the application of colour panels:
- Automatic: Used to print as soon as a coloured dot is detected, even if it is not visible to the naked eye.
- Custom: Used to print from a user-defined starting dot.
- Disabled: Used to print from the start of the card.</source>
        <translation>Define a aplicação dos painéis de cor:
- Automático: imprime assim que é detetado um ponto de cor, mesmo que não seja visível a olho nu.
- Personalizado: imprime a partir de um ponto inicial definido pelo utilizador.
- Desativado: imprime a partir do início do cartão.</translation>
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
        <translation>Desativado</translation>
    </message>
    <message>
        <source>First color dot</source>
        <translation>Primeiro ponto de cor</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>píxeis</translation>
    </message>
</context>
<context>
    <name>UvOptimization</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationOptionsWidget_Title</source>
        <translation>Otimização da impressão UV</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationToggle_Lbl</source>
        <translation>Otimizar a impressão UV com 2 películas de retransferência separadas</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationToggle_Tooltip</source>
        <translation>Esta opção oferece uma melhor qualidade de impressão UV (UV mais intenso), mas consome mais película de retransferência (1 película de retransferência é dedicada à impressão do painel F).</translation>
    </message>
</context>
<context>
    <name>ButtonDiagWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_BottomFanTitle</source>
        <translation>Ventoinha inferior</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_CardTransportBtn</source>
        <translation>Transporte de cartões</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_CardsFeederBtn</source>
        <translation>Alimentador de cartões</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FlipOverBtn</source>
        <translation>Viragem</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FlipOverRollersBtn</source>
        <translation>Rolos de viragem</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FanBtn</source>
        <translation>Ventoinha</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_PrintheadFanBtn</source>
        <translation>Ventoinha da cabeça de impressão</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_HeatRollerBtn</source>
        <translation>Subida e descida do rolo de aquecimento</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_HeaterFanTitle</source>
        <translation>Ventoinha do aquecedor</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_ManualFeederBtn</source>
        <translation>Alimentador manual</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_MediumFanBtn</source>
        <translation>Ventoinhas intermédias</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RibbonRotationBrakeTitle</source>
        <translation>Travão de rotação da película</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_RotationRibbonBtn</source>
        <translation>Rotação da fita</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RibbonRotationPullTitle</source>
        <translation>Tração de rotação da película</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_TopFanTitle</source>
        <translation>Ventoinha superior</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_UpAndDownBtn</source>
        <translation>Subida e descida da cabeça de impressão</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_AllSensorsBtn</source>
        <translation>Todos os sensores</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_BlackMarkTitle</source>
        <translation>Marca preta</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_UpAndDownBtn</source>
        <translation>Subida e descida</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_CardExitTitle</source>
        <translation>Saída do cartão</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CardsFeederBtn</source>
        <translation>Alimentador de cartões</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_FlipCardExitTitle</source>
        <translation>Saída do cartão com viragem</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CardTransportBtn</source>
        <translation>Transporte de cartões</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ClearTransportBtn</source>
        <translation>Transporte da película transparente</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ColorBtn</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ContactPositionBtn</source>
        <translation>Posição da estação de contacto</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CoverBtn</source>
        <translation>Tampa</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FeederOpenBtn</source>
        <translation>Alimentador aberto</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FeederPositionBtn</source>
        <translation>Posição do alimentador</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FlipOverBtn</source>
        <translation>Viragem</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FullHopperBtn</source>
        <translation>Bandeja de saída cheia</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_LockBtn</source>
        <translation>Chave de bloqueio</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_LowCardBtn</source>
        <translation>Alimentador com poucos cartões</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_MagPositionBtn</source>
        <translation>Posição da cabeça magnética</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ManualFeederBtn</source>
        <translation>Alimentador manual</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_RejectBoxBtn</source>
        <translation>Caixa de rejeição</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_RotationRibbonBtn</source>
        <translation>Rotação da fita</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportTitle</source>
        <translation>Transporte de cartões</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_RunBtn</source>
        <translation>Executar teste</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsDialogWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CloseCover_ModalText</source>
        <translation>Feche a tampa da impressora antes de executar o teste.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveCard_ModalText</source>
        <translation>Retire os cartões do alimentador da impressora e feche a tampa da impressora antes de executar o teste.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_CloseLateralDoor_ModalText</source>
        <translation>Feche a porta lateral do módulo de laminação antes de executar o teste.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RemoveFilmModalText</source>
        <translation>Retire a película de laminação e feche a tampa do módulo de laminação antes de executar o teste.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveRibbon_ModalText</source>
        <translation>Retire a fita e feche a tampa da impressora antes de executar o teste.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_FeedFeeder_ModalText</source>
        <translation>Insira cartões no alimentador da impressora e feche a tampa da impressora antes de executar o teste.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveCardW47_ModalText</source>
        <translation>Para executar o teste corretamente:
1. Comece com cartões no alimentador da impressora.
2. Aguarde que o LED pisque antes de retirar os cartões do alimentador da impressora.
3. Aguarde que o LED pisque novamente para voltar a colocar os cartões no alimentador da impressora.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertClear_ModalText</source>
        <translation>Insira uma cassete com película de retransferência na impressora antes de executar o teste.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertColorRibbon_ModalText</source>
        <translation>Verifique se existe uma fita de cor na impressora e feche a tampa da impressora antes de executar o teste.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_OpenCoverW47_ModalText</source>
        <translation>Para executar o teste corretamente:
1. Comece por fechar a tampa da impressora.
2. Aguarde que o LED pisque antes de abrir a tampa da impressora.
3. Aguarde que o LED pisque novamente para fechar a tampa da impressora.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_OpenCover_ModalText</source>
        <translation>Abra a tampa da impressora antes de executar o teste.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveHopperCard_ModalText</source>
        <translation>Retire os cartões da bandeja de saída antes de executar o teste.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_OpenCoverModalText</source>
        <translation>Abra e feche a tampa do módulo de laminação antes de executar o teste.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_FeedFeeder_MinCardNumber_ModalText</source>
        <translation>Insira 30 cartões (PVC 30 MIL) no alimentador da impressora e feche a tampa da impressora antes de executar o teste.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RejectBox_ModalText</source>
        <translation>Insira 15 cartões na caixa de rejeição antes de executar o teste.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertRibbon_ModalText</source>
        <translation>Verifique se existe uma fita na impressora e feche a tampa da impressora antes de executar o teste.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_ModalText</source>
        <translation>Certifique-se de que tem cartões suficientes no alimentador antes de iniciar o teste</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportIfLaminator_ModalText</source>
        <translation>Se estiver associado um módulo de laminação, feche a porta lateral do módulo de laminação antes de executar o teste.</translation>
    </message>
</context>
<context>
    <name>CardTransportation</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportTitle</source>
        <translation>Transporte de cartões</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_SpinBoxLbl</source>
        <translation>Número de cartões a inserir</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_ToggleLbl</source>
        <translation>Teste com viragem</translation>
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
        <translation>Ajustes dos sensores</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PrinterStatusResetBtn</source>
        <translation>Reposição do estado da impressora</translation>
    </message>
</context>
<context>
    <name>PowerSupplyWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupplyTitle</source>
        <translation>Fonte de alimentação</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupply_VoltageLbl</source>
        <translation>Tensão</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupply_VoltsLbl</source>
        <translation>Volts</translation>
    </message>
</context>
<context>
    <name>PrnViewerWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_PRNSelectionLbl</source>
        <translation>Seleção do ficheiro PRN:</translation>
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
        <translation>Ver imagem completa</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ViewSplittedImageLbl</source>
        <translation>Ver imagem dividida</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveImageLbl</source>
        <translation>Guardar imagem</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveSelectedImageLbl</source>
        <translation>Guardar imagem selecionada</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveAllImageLbl</source>
        <translation>Guardar todas as imagens</translation>
    </message>
</context>
<context>
    <name>PrnRadioButton</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ColorYMCLbl</source>
        <translation>Cor (YMC)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_BlackLbl</source>
        <translation>Preto (K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_Overlay1stPanelLbl</source>
        <translation>Camada protetora - 1.º painel (O)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_Overlay2ndPanelLbl</source>
        <translation>Camada protetora - 2.º painel (O)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_UVLbl</source>
        <translation>UV (F)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_NoTransferAreasLbl</source>
        <translation>Áreas sem transferência (I)</translation>
    </message>
</context>
<context>
    <name>OffsetSpinBox</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_StartPositionX_SpinBoxLbl</source>
        <translation>Posição inicial de impressão</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_StartPositionY_SpinBoxLbl</source>
        <translation>Posição inicial de impressão</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NbrHorizontalLines_SpinBoxLbl</source>
        <translation>Número de linhas horizontais</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NbrVerticalLines_SpinBoxLbl</source>
        <translation>Número de linhas verticais</translation>
    </message>
</context>
<context>
    <name>PrintTestsCard</name>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCardsTitle</source>
        <translation>Cartões de teste</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_GraphicalTestCardLbl</source>
        <translation>Cartão de teste gráfico</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_TechnicalTestCardLbl</source>
        <translation>Cartão de teste técnico</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_PrintBtn</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_CopiesLbl</source>
        <translation>Cópias</translation>
    </message>
</context>
<context>
    <name>SparedAreasWidget</name>
    <message>
        <source>Models to apply for spared areas</source>
        <translation>Modelos a aplicar para as áreas a preservar</translation>
    </message>
    <message>
        <source>Customization of the areas to be spared for overlay application</source>
        <translation>Personalização das áreas a preservar na aplicação da camada protetora</translation>
    </message>
    <message>
        <source>Definition of no-transfer areas</source>
        <translation>Definição das áreas sem transferência</translation>
    </message>
    <message>
        <source>Customization of no transfer areas</source>
        <translation>Personalização das áreas sem transferência</translation>
    </message>
    <message>
        <source>No areas</source>
        <translation>Sem áreas</translation>
    </message>
    <message>
        <source>Magnetic band</source>
        <translation>Banda magnética</translation>
    </message>
    <message>
        <source>Smart card (AFNOR)</source>
        <translation>Cartão com chip (AFNOR)</translation>
    </message>
    <message>
        <source>Smart card (ISO)</source>
        <translation>Cartão com chip (ISO)</translation>
    </message>
    <message>
        <source>Custom areas</source>
        <translation>Áreas personalizadas</translation>
    </message>
</context>
<context>
    <name>NoTransferAreas</name>
    <message>
        <source>No transfer areas</source>
        <translation>Áreas sem transferência</translation>
    </message>
</context>
<context>
    <name>FilmInformation</name>
    <message>
        <source>Retransfer film information</source>
        <translation>Informações da película de retransferência</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identificação</translation>
    </message>
    <message>
        <source>Remaining capacity</source>
        <translation>Capacidade restante</translation>
    </message>
    <message>
        <source>Film not detected</source>
        <translation>Película não detetada</translation>
    </message>
</context>
<context>
    <name>RetransferHeating</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Retransfer_RetransferOptimization</source>
        <translation>Otimização da retransferência</translation>
    </message>
    <message>
        <source>Hold-to-heat time before standby</source>
        <translation>Tempo de manutenção do calor de retransferência antes do modo de espera</translation>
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
        <translation>Dupla aplicação da película de retransferência</translation>
    </message>
    <message>
        <source>This option allows to apply 2 retransfer films to increase the card's durability, but consumes more retransfer films (option available depending on ribbon types used).</source>
        <translation>Esta opção permite aplicar 2 películas de retransferência para aumentar a durabilidade do cartão, mas consome mais película de retransferência (opção disponível consoante os tipos de fita utilizados).</translation>
    </message>
    <message>
        <source>Apply 2 retransfer films to the card to increase durability</source>
        <translation>Aplicar 2 películas de retransferência ao cartão para aumentar a durabilidade</translation>
    </message>
</context>
<context>
    <name>RetransfertSettings</name>
    <message>
        <source>Card type &amp; retransfer configuration</source>
        <translation>Tipo de cartão e configuração de retransferência</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>Tipo de cartão</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Velocidade (frente)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Velocidade (verso)</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Save as new configuration ...</source>
        <translation>Guardar como nova configuração...</translation>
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
        <translation>Tipo de cartão</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>Nome inválido</translation>
    </message>
</context>
<context>
    <name>ConfirmDeleteCustomRT</name>
    <message>
        <source>Confirm custom card type deletion?</source>
        <translation>Confirmar a eliminação do tipo de cartão personalizado?</translation>
    </message>
</context>
<context>
    <name>RTCustomProfilsMax</name>
    <message>
        <source>The maximum number of custom profiles has been reached. Please delete or modify an existing profile.</source>
        <translation>Foi atingido o número máximo de perfis personalizados. Elimine ou modifique um perfil existente.</translation>
    </message>
</context>
<context>
    <name>RewritePrintingMode</name>
    <message>
        <source>Rewrite printing mode</source>
        <translation>Modo de impressão Rewrite</translation>
    </message>
    <message>
        <source>Write only</source>
        <translation>Apenas escrita</translation>
    </message>
    <message>
        <source>Erase/Write</source>
        <translation>Apagamento/escrita</translation>
    </message>
</context>
<context>
    <name>RewriteSpeedTemp</name>
    <message>
        <source>Speed and temperature</source>
        <translation>Velocidade e temperatura</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impressão</translation>
    </message>
    <message>
        <source>Erasure</source>
        <translation>Apagamento</translation>
    </message>
</context>
<context>
    <name>RewritableAreas</name>
    <message>
        <source>Rewritable areas</source>
        <translation>Áreas regraváveis</translation>
    </message>
    <message>
        <source>Rewritable areas choice</source>
        <translation>Escolha das áreas regraváveis</translation>
    </message>
    <message>
        <source>Entire surface</source>
        <translation>Toda a superfície</translation>
    </message>
    <message>
        <source>Customized areas</source>
        <translation>Áreas personalizadas</translation>
    </message>
    <message>
        <source>Customized rewritable areas</source>
        <translation>Áreas regraváveis personalizadas</translation>
    </message>
</context>
<context>
    <name>LaminationInfo</name>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Fita</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Camada protetora</translation>
    </message>
    <message>
        <source>Lamination film</source>
        <translation>Película de laminação</translation>
    </message>
    <message>
        <source>Apply the first patch on the front side</source>
        <translation>Aplicar o primeiro patch na frente</translation>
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
        <translation>Ligações para outras funcionalidades do módulo de laminação</translation>
    </message>
    <message>
        <source>Cleaning wizard</source>
        <translation>Assistente de limpeza</translation>
    </message>
    <message>
        <source>Laminating wizard only</source>
        <translation>Assistente de laminação sem impressão</translation>
    </message>
    <message>
        <source>Firmware update wizard</source>
        <translation>Assistente de atualização do firmware</translation>
    </message>
</context>
<context>
    <name>LaminationParameters</name>
    <message>
        <source>Lamination parameters</source>
        <translation>Parâmetros de laminação</translation>
    </message>
    <message>
        <source>Film position</source>
        <translation>Posição da película</translation>
    </message>
    <message>
        <source>Parallel mode</source>
        <translation>Modo paralelo</translation>
    </message>
    <message>
        <source>Parallel mode can be used when a printer and a lamination module are connected to each other. A new card is printed as soon as the previous one is fed into the lamination module, optimising production, particularly when printing card batches.</source>
        <translation>O modo paralelo pode ser utilizado quando uma impressora e um módulo de laminação estão ligados entre si. É impresso um novo cartão assim que o anterior entra no módulo de laminação, o que otimiza a produção, sobretudo na impressão de lotes de cartões.</translation>
    </message>
    <message>
        <source>Enable parallel mode</source>
        <translation>Ativar o modo paralelo</translation>
    </message>
</context>
<context>
    <name>LaminationSettings</name>
    <message>
        <source>Lamination settings</source>
        <translation>Definições de laminação</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>Tipo de cartão</translation>
    </message>
    <message>
        <source>Lamination mode</source>
        <translation>Modo de laminação</translation>
    </message>
    <message>
        <source>Save as new configuration ...</source>
        <translation>Guardar como nova configuração...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Speed and temperature</source>
        <translation>Velocidade e temperatura</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Verso</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>No lamination</source>
        <translation>Sem laminação</translation>
    </message>
    <message>
        <source>Front side lamination</source>
        <translation>Laminação da frente</translation>
    </message>
    <message>
        <source>Front side lamination + flip</source>
        <translation>Laminação da frente + viragem</translation>
    </message>
    <message>
        <source>Back side lamination</source>
        <translation>Laminação do verso</translation>
    </message>
    <message>
        <source>Back side lamination + flip</source>
        <translation>Laminação do verso + viragem</translation>
    </message>
    <message>
        <source>Front side + back side lamination</source>
        <translation>Laminação da frente + verso</translation>
    </message>
    <message>
        <source>Back side + front side lamination</source>
        <translation>Laminação do verso + frente</translation>
    </message>
</context>
<context>
    <name>LaminationEdit</name>
    <message>
        <source>Card type</source>
        <translation>Tipo de cartão</translation>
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
        <translation>Contraste da camada protetora</translation>
    </message>
</context>
<context>
    <name>OverlayApplication</name>
    <message>
        <source>Overlay application</source>
        <translation>Aplicação da camada protetora</translation>
    </message>
    <message>
        <source>Overlay application areas and/or effects to be applied</source>
        <translation>Áreas de aplicação e/ou efeitos da camada protetora a aplicar</translation>
    </message>
    <message>
        <source>No overlay</source>
        <translation>Sem camada protetora</translation>
    </message>
    <message>
        <source>Entire surface</source>
        <translation>Toda a superfície</translation>
    </message>
    <message>
        <source>Areas to be spared</source>
        <translation>Áreas a preservar</translation>
    </message>
    <message>
        <source>UV effect</source>
        <translation>Efeito UV</translation>
    </message>
    <message>
        <source>Defines the application of the overlay (protective layer) to the card:</source>
        <translation>Define a aplicação da camada protetora (overlay) no cartão:</translation>
    </message>
    <message>
        <source>- No overlay: No protective overlay is applied to the card (faster card wear).</source>
        <translation>- Sem camada protetora: não é aplicada nenhuma camada protetora ao cartão (desgaste mais rápido do cartão).</translation>
    </message>
    <message>
        <source>- Entire surface: Overlay applied to the entire surface of the card.</source>
        <translation>- Toda a superfície: camada protetora aplicada a todo o cartão.</translation>
    </message>
    <message>
        <source>- Areas to be spared: Overlay applied to the card, except on areas to be spared.</source>
        <translation>- Áreas a preservar: camada protetora aplicada ao cartão, exceto nas áreas a preservar.</translation>
    </message>
    <message>
        <source>- UV effect: Overlay applied to the card, except on areas defined to produce a UV effect.</source>
        <translation>- Efeito UV: camada protetora aplicada ao cartão, exceto nas áreas definidas para produzir um efeito UV.</translation>
    </message>
</context>
<context>
    <name>MagTrackSettings</name>
    <message>
        <source>Tracks settings</source>
        <translation>Definições das pistas</translation>
    </message>
    <message>
        <source>Automatic detection of encoding formats</source>
        <translation>Deteção automática dos formatos de codificação</translation>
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
        <translation>Coercividade</translation>
    </message>
    <message>
        <source>Last used configuration</source>
        <translation>Última configuração utilizada</translation>
    </message>
    <message>
        <source>LoCo (Low Coercivity)</source>
        <translation>LoCo (baixa coercividade)</translation>
    </message>
    <message>
        <source>HiCo (High Coercivity)</source>
        <translation>HiCo (alta coercividade)</translation>
    </message>
</context>
<context>
    <name>ReadWriteToolPanel</name>
    <message>
        <source>This wizard allows to erase rewritable cards (Rewrite) in order for example to perform tests or erase a batch of rewritable cards. The settings used by the wizard are those defined in the Rewrite settings menu.</source>
        <translation>Este assistente permite apagar cartões regraváveis (Rewrite), por exemplo para efetuar testes ou apagar um lote de cartões regraváveis. As definições utilizadas pelo assistente são as definidas no menu de definições Rewrite.</translation>
    </message>
    <message>
        <source>Start the Rewrite erasing wizard</source>
        <translation>Iniciar o assistente de apagamento Rewrite</translation>
    </message>
</context>
<context>
    <name>LaminationToolPanel</name>
    <message>
        <source>This wizard allows to laminate cards without printing them (in order for example to perform tests or print a batch of pre-printed cards). The settings used by the wizard are those defined in the lamination settings menu.</source>
        <translation>Este assistente permite laminar cartões sem os imprimir (por exemplo, para efetuar testes ou laminar um lote de cartões pré-impressos). As definições utilizadas pelo assistente são as definidas no menu de definições de laminação.</translation>
    </message>
    <message>
        <source>Start the lamination-only wizard</source>
        <translation>Iniciar o assistente de laminação sem impressão</translation>
    </message>
</context>
<context>
    <name>ScanOnlyToolPanel</name>
    <message>
        <source>This wizard allows you to scan pre-printed cards, for example to scan and save images from a batch of pre-printed cards. By default, the settings used by the wizard are those defined in the scanner settings menu</source>
        <translation>Este assistente permite digitalizar cartões pré-impressos, por exemplo para digitalizar e guardar imagens de um lote de cartões pré-impressos. Por predefinição, as definições utilizadas pelo assistente são as definidas no menu de definições do digitalizador</translation>
    </message>
    <message>
        <source>Start the scanning wizard</source>
        <translation>Iniciar o assistente de digitalização</translation>
    </message>
</context>
<context>
    <name>HoloToolPanel</name>
    <message>
        <source>QVL2_Manager_Tools_WizardHoloLaunch_Text</source>
        <translation>Este assistente permite adicionar hologramas a um lote de cartões pré-impressos através da aplicação de um verniz no cartão (sem utilizar um módulo de laminação).
Isto protege o cartão contra tentativas de contrafação, ao incorporar elementos de segurança.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tools_WizardHoloLaunch_Button</source>
        <translation>Iniciar o assistente de impressão holográfica</translation>
    </message>
</context>
<context>
    <name>LaminationPage</name>
    <message>
        <source>Lamination module 1</source>
        <translation>Módulo de laminação 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>Módulo de laminação 2</translation>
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
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Atualizações de software</translation>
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
        <translation>%1 cartões</translation>
    </message>
    <message>
        <source>Advanced cleaning</source>
        <translation>Limpeza avançada</translation>
    </message>
    <message>
        <source>Next cleaning in</source>
        <translation>Próxima limpeza em</translation>
    </message>
    <message>
        <source>Total cards printed:</source>
        <translation>Total de cartões impressos:</translation>
    </message>
</context>
<context>
    <name>ColorAdjustment</name>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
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
        <translation>Impressora</translation>
    </message>
</context>
<context>
    <name>GenericHelpPage</name>
    <message>
        <source>Cleaning</source>
        <translation>Limpeza</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Documentation and videos</source>
        <translation>Documentação e vídeos</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Registo de eventos</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>Substituição da cabeça de impressão</translation>
    </message>
    <message>
        <source>Software versions</source>
        <translation>Versões de software</translation>
    </message>
</context>
<context>
    <name>KitShowcase</name>
    <message>
        <source>Back</source>
        <translation>Verso</translation>
    </message>
    <message>
        <source>Card output</source>
        <translation>Saída de cartões</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Frente</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Remaining capacity</source>
        <translation>Capacidade restante</translation>
    </message>
</context>
<context>
    <name>Lamination1Settings</name>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>%1 cards</source>
        <translation>%1 cartões</translation>
    </message>
    <message>
        <source>Next cleaning in</source>
        <translation>Próxima limpeza em</translation>
    </message>
</context>
<context>
    <name>MagTrackSettings</name>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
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
        <translation>Módulo de laminação 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>Módulo de laminação 2</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impressora</translation>
    </message>
</context>
<context>
    <name>MoreInfosWidget</name>
    <message>
        <source>Cleaning</source>
        <translation>Limpeza</translation>
    </message>
</context>
<context>
    <name>NetworkWidget</name>
    <message>
        <source>Network installation</source>
        <translation>Instalação em rede</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to install your printer on the network</source>
        <translation>Este assistente ajuda-o passo a passo a instalar a impressora na rede</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Printing in progress, please wait.</source>
        <translation>Impressão em curso. Aguarde.</translation>
    </message>
    <message>
        <source>Processing in progress, please wait.</source>
        <translation>Processamento em curso. Aguarde.</translation>
    </message>
</context>
<context>
    <name>NuvToolTipBubbleWidget</name>
    <message>
        <source>- Advanced: Pre-processing applied twice to optimise visual results.</source>
        <translation>- Avançado: pré-processamento aplicado duas vezes para otimizar o resultado visual.</translation>
    </message>
    <message>
        <source>- Advanced: Processing applied twice to optimise visual rendering.</source>
        <translation>- Avançado: processamento aplicado duas vezes para otimizar a reprodução visual.</translation>
    </message>
    <message>
        <source>- Areas to be spared: Overlay applied to the card, except on areas to be spared.</source>
        <translation>- Áreas a preservar: camada protetora aplicada ao cartão, exceto nas áreas a preservar.</translation>
    </message>
    <message>
        <source>- Entire surface: Overlay applied to the entire surface of the card.</source>
        <translation>- Toda a superfície: camada protetora aplicada a todo o cartão.</translation>
    </message>
    <message>
        <source>- No overlay: No protective overlay is applied to the card (faster card wear).</source>
        <translation>- Sem camada protetora: não é aplicada nenhuma camada protetora ao cartão (desgaste mais rápido do cartão).</translation>
    </message>
    <message>
        <source>- None: No pre-processing applied.</source>
        <translation>- Nenhum: sem pré-processamento.</translation>
    </message>
    <message>
        <source>- None: No processing applied.</source>
        <translation>- Nenhum: sem processamento.</translation>
    </message>
    <message>
        <source>- Standard: Pre-processing applied once.</source>
        <translation>- Padrão: pré-processamento aplicado uma vez.</translation>
    </message>
    <message>
        <source>- Standard: Processing applied once.</source>
        <translation>- Padrão: processamento aplicado uma vez.</translation>
    </message>
    <message>
        <source>- UV effect: Overlay applied to the card, except on areas defined to produce a UV effect.</source>
        <translation>- Efeito UV: camada protetora aplicada ao cartão, exceto nas áreas definidas para produzir um efeito UV.</translation>
    </message>
    <message>
        <source>Applies pre-processing to the image (before extracting black dots) to improve image sharpness:</source>
        <translation>Aplica um pré-processamento à imagem (antes da extração dos pontos pretos) para melhorar a nitidez:</translation>
    </message>
    <message>
        <source>Applies processing to the image (after extracting black dots) to improve image sharpness:</source>
        <translation>Aplica um processamento à imagem (após a extração dos pontos pretos) para melhorar a nitidez:</translation>
    </message>
    <message>
        <source>Colour design printing with monochrome ribbons: Applies a treatment that converts the colours of the image into monochrome and white shades to nuance the image's visual rendering.</source>
        <translation>Impressão de designs a cores com fitas monocromáticas: aplica um tratamento que converte as cores da imagem em tons monocromáticos e brancos para matizar a reprodução visual da imagem.</translation>
    </message>
    <message>
        <source>Defines the application of colour panels:
- Automatic: Used to print as soon as a coloured dot is detected, even if it is not visible to the naked eye.
- Custom: Used to print from a user-defined starting dot.
- Disabled: Used to print from the start of the card.</source>
        <translation>Define a aplicação dos painéis de cor:
- Automático: imprime assim que é detetado um ponto de cor, mesmo que não seja visível a olho nu.
- Personalizado: imprime a partir de um ponto inicial definido pelo utilizador.
- Desativado: imprime a partir do início do cartão.</translation>
    </message>
    <message>
        <source>Defines the application of the overlay (protective layer) to the card:</source>
        <translation>Define a aplicação da camada protetora (overlay) no cartão:</translation>
    </message>
    <message>
        <source>Defines the required printing resolution.
A high resolution provides superior printing quality but can slow down printing speed.</source>
        <translation>Define a resolução de impressão necessária.
Uma resolução elevada proporciona uma qualidade de impressão superior, mas pode reduzir a velocidade de impressão.</translation>
    </message>
    <message>
        <source>Erases the data used for the print job to make sure it cannot be restored or reused.</source>
        <translation>Apaga os dados utilizados para o trabalho de impressão para garantir que não podem ser recuperados nem reutilizados.</translation>
    </message>
    <message>
        <source>For all printers.
Note: for wireless printers, Wi-Fi configuration must be carried out beforehand.</source>
        <translation>Para todas as impressoras.
Nota: nas impressoras sem fios, a configuração Wi-Fi tem de ser efetuada previamente.</translation>
    </message>
    <message>
        <source>Masks the data printed on the used ribbon to make it unreadable and unusable.</source>
        <translation>Oculta os dados impressos na fita usada para os tornar ilegíveis e inutilizáveis.</translation>
    </message>
    <message>
        <source>Note: 1200 dpi is only available for monochrome printing.</source>
        <translation>Nota: 1200 dpi só está disponível para impressão monocromática.</translation>
    </message>
    <message>
        <source>Only for printers equipped with a Wi-Fi module:
- Step 1: Configuration of Wi-Fi settings.
- Step 2: Fixed IP or DHCP network installation</source>
        <translation>Apenas para impressoras equipadas com um módulo Wi-Fi:
- Passo 1: configuração das definições Wi-Fi.
- Passo 2: instalação em rede com IP fixo ou DHCP</translation>
    </message>
    <message>
        <source>Optimises card production flow:
- Standard: Good balance between printing time and quality (default setting).
- Fast: Reduced and optimised printing time, but potential impact on printing quality.</source>
        <translation>Otimiza o fluxo de produção de cartões:
- Padrão: bom equilíbrio entre tempo e qualidade de impressão (predefinição).
- Rápido: tempo de impressão reduzido e otimizado, mas com possível impacto na qualidade de impressão.</translation>
    </message>
    <message>
        <source>Optimises printing time by adjusting print speed (monochrome ribbons only).</source>
        <translation>Otimiza o tempo de impressão ao ajustar a velocidade de impressão (apenas fitas monocromáticas).</translation>
    </message>
    <message>
        <source>Optimises printing time by pre-loading cards in the printer once the previous one is printed.</source>
        <translation>Otimiza o tempo de impressão ao pré-carregar cartões na impressora assim que o anterior é impresso.</translation>
    </message>
    <message>
        <source>Parallel mode can be used when a printer and a lamination module are connected to each other. A new card is printed as soon as the previous one is fed into the lamination module, optimising production, particularly when printing card batches.</source>
        <translation>O modo paralelo pode ser utilizado quando uma impressora e um módulo de laminação estão ligados entre si. É impresso um novo cartão assim que o anterior entra no módulo de laminação, o que otimiza a produção, sobretudo na impressão de lotes de cartões.</translation>
    </message>
    <message>
        <source>This mode considerably reduces the printer's energy consumption. For the next print job, press the printer's ON/OFF button to restart it.</source>
        <translation>Este modo reduz consideravelmente o consumo de energia da impressora. Para o trabalho de impressão seguinte, prima o botão ON/OFF da impressora para a reiniciar.</translation>
    </message>
    <message>
        <source>This mode keeps the printer active in low-power mode and automatically restarts it for the next print job.</source>
        <translation>Este modo mantém a impressora ativa num modo de baixo consumo e reinicia-a automaticamente para o trabalho de impressão seguinte.</translation>
    </message>
    <message>
        <source>This option allows to apply 2 retransfer films to increase the card's durability, but consumes more retransfer films (option available depending on ribbon types used).</source>
        <translation>Esta opção permite aplicar 2 películas de retransferência para aumentar a durabilidade do cartão, mas consome mais película de retransferência (opção disponível consoante os tipos de fita utilizados).</translation>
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
        <translation>Adicionar-me ao grupo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Log out and log back in</source>
        <translation>Termine a sessão e volte a entrar</translation>
    </message>
    <message>
        <source>The group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>A pertença ao grupo só tem efeito a partir do próximo início de sessão: termine a sessão, volte a entrar e inicie novamente o gestor.</translation>
    </message>
    <message>
        <source>The user %1 is now in the group %2.</source>
        <translation>O utilizador %1 pertence agora ao grupo %2.</translation>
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
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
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
        <translation>Agora</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Make sure that the printer is switched on before starting this wizard.</source>
        <translation>Certifique-se de que a impressora está ligada antes de iniciar este assistente.</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoPage</name>
    <message>
        <source>Lamination module 1</source>
        <translation>Módulo de laminação 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>Módulo de laminação 2</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>Retransfer film</source>
        <translation>Película de retransferência</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Fita</translation>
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
        <translation>Fecho mecânico / eletromecânico</translation>
    </message>
    <message>
        <source>Printer model</source>
        <translation>Modelo de impressora</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Digitalizador</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Remaining capacity</source>
        <translation>Capacidade restante</translation>
    </message>
    <message>
        <source>Ribbon not detected</source>
        <translation>Fita não detetada</translation>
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
        <translation>Cartão</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Lamination</source>
        <translation>Laminação</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>Módulo de laminação</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <translation>Codificação magnética</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Camada protetora</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impressão</translation>
    </message>
    <message>
        <source>Resolution and Speed</source>
        <translation>Resolução e velocidade</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Rewrite</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Fita</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Digitalizador</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Segurança</translation>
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
        <translation>Atualizações de software</translation>
    </message>
    <message>
        <source>Your system is up-to-date.</source>
        <translation>O sistema está atualizado.</translation>
    </message>
</context>
<context>
    <name>UpdatePopUp</name>
    <message>
        <source>Later</source>
        <translation>Mais tarde</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
</context>
<context>
    <name>VideosWidget</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>Limpeza avançada</translation>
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
        <translation>Não desligue o cabo USB nem o cabo de alimentação da impressora durante a operação</translation>
    </message>
</context>
<context>
    <name>BlackAdjustment</name>
    <message>
        <source>Allows you to define how black items are printed:
- Composite black (YMC panels): All black items (outside custom areas) are printed by combining the yellow, magenta and cyan panels.
- Real black (K panel): All black items (outside custom areas) are printed with the black panel.</source>
        <translation>Permite definir a forma como os elementos pretos são impressos:
- Preto composto (painéis YMC): todos os elementos pretos (fora das áreas personalizadas) são impressos combinando os painéis amarelo, magenta e ciano.
- Preto real (painel K): todos os elementos pretos (fora das áreas personalizadas) são impressos com o painel preto.</translation>
    </message>
    <message>
        <source>Black elements printing</source>
        <translation>Impressão dos elementos pretos</translation>
    </message>
    <message>
        <source>Composite black (YMC panels)</source>
        <translation>Preto composto (painéis YMC)</translation>
    </message>
    <message>
        <source>Real black (K panel)</source>
        <translation>Preto real (painel K)</translation>
    </message>
</context>
<context>
    <name>NuvToolTipBubbleWidget</name>
    <message>
        <source>Allows you to define how black items are printed:
- Composite black (YMC panels): All black items (outside custom areas) are printed by combining the yellow, magenta and cyan panels.
- Real black (K panel): All black items (outside custom areas) are printed with the black panel.</source>
        <translation>Permite definir a forma como os elementos pretos são impressos:
- Preto composto (painéis YMC): todos os elementos pretos (fora das áreas personalizadas) são impressos combinando os painéis amarelo, magenta e ciano.
- Preto real (painel K): todos os elementos pretos (fora das áreas personalizadas) são impressos com o painel preto.</translation>
    </message>
    <message>
        <source>Advanced cleaning is recommended to thoroughly clean all transport rollers.</source>
        <translation>Recomenda-se uma limpeza avançada para limpar completamente todos os rolos de transporte.</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality and preserves the printer's warranty.</source>
        <translation>A limpeza regular assegura uma qualidade de impressão ideal e mantém a garantia da impressora.</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality.</source>
        <translation>A limpeza regular assegura uma qualidade de impressão ideal.</translation>
    </message>
    <message>
        <source>The lamination module must be cleaned at every advanced cleaning of the printer (approximately every 5000 cards).</source>
        <translation>O módulo de laminação deve ser limpo em cada limpeza avançada da impressora (aproximadamente a cada 5000 cartões).</translation>
    </message>
    <message>
        <source>0 keeps it awake.</source>
        <translation>O valor 0 mantém-na sempre ativa.</translation>
    </message>
    <message>
        <source>Disabling automatic ribbon synchronization can affect and deteriorate printing quality. However, you can reactivate the automatic sychronization of the ribbon at any time.</source>
        <translation>A desativação da sincronização automática da fita pode afetar e deteriorar a qualidade de impressão. No entanto, pode reativar a sincronização automática da fita a qualquer momento.</translation>
    </message>
    <message>
        <source>Minutes without a job before the printer sleeps.</source>
        <translation>Minutos sem trabalhos antes de a impressora entrar em modo de suspensão.</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>Long card 120 x 50 mm</source>
        <translation>Cartão longo 120 x 50 mm</translation>
    </message>
    <message>
        <source>Long card 150 x 50 mm</source>
        <translation>Cartão longo 150 x 50 mm</translation>
    </message>
</context>
<context>
    <name>CentralWidget</name>
    <message>
        <source>Add a printer</source>
        <translation>Adicionar uma impressora</translation>
    </message>
    <message>
        <source>Connect your printer to a USB port</source>
        <translation>Ligue a impressora a uma porta USB</translation>
    </message>
</context>
<context>
    <name>CleaningWidget</name>
    <message>
        <source>Advanced cleaning is recommended to thoroughly clean all transport rollers.</source>
        <translation>Recomenda-se uma limpeza avançada para limpar completamente todos os rolos de transporte.</translation>
    </message>
    <message>
        <source>Cleaning cycle not respected and not in accordance with the manufacturer's warranty</source>
        <translation>Ciclo de limpeza não respeitado e não conforme com a garantia do fabricante</translation>
    </message>
    <message>
        <source>Cleaning cycle respected and in accordance with the manufacturer's warranty</source>
        <translation>Ciclo de limpeza respeitado e conforme com a garantia do fabricante</translation>
    </message>
    <message>
        <source>Number of cleanings performed: %1</source>
        <translation>Número de limpezas efetuadas: %1</translation>
    </message>
    <message>
        <source>Regular cleaning</source>
        <translation>Limpeza regular</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality and preserves the printer's warranty.</source>
        <translation>A limpeza regular assegura uma qualidade de impressão ideal e mantém a garantia da impressora.</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality.</source>
        <translation>A limpeza regular assegura uma qualidade de impressão ideal.</translation>
    </message>
    <message>
        <source>Start cleaning</source>
        <translation>Iniciar a limpeza</translation>
    </message>
    <message>
        <source>View the cleaning assistance video</source>
        <translation>Ver o vídeo de ajuda para a limpeza</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>Number of cleanings performed: %1</source>
        <translation>Número de limpezas efetuadas: %1</translation>
    </message>
    <message>
        <source>Start cleaning</source>
        <translation>Iniciar a limpeza</translation>
    </message>
    <message>
        <source>The lamination module must be cleaned at every advanced cleaning of the printer (approximately every 5000 cards).</source>
        <translation>O módulo de laminação deve ser limpo em cada limpeza avançada da impressora (aproximadamente a cada 5000 cartões).</translation>
    </message>
</context>
<context>
    <name>VideosWidget</name>
    <message>
        <source>Regular cleaning</source>
        <translation>Limpeza regular</translation>
    </message>
    <message>
        <source>LCD usage</source>
        <translation>Utilização do LCD</translation>
    </message>
    <message>
        <source>Other videos</source>
        <translation>Outros vídeos</translation>
    </message>
    <message>
        <source>Ribbons / Cards installation</source>
        <translation>Instalação de fitas / cartões</translation>
    </message>
</context>
<context>
    <name>ColorAdjustment</name>
    <message>
        <source>Adjusting the settings per panel</source>
        <translation>Ajuste das definições por painel</translation>
    </message>
    <message>
        <source>Cyan (C)</source>
        <translation>Ciano (C)</translation>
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
        <translation>Amarelo (Y)</translation>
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
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
</context>
<context>
    <name>DocumentationWidget</name>
    <message>
        <source>Consumables</source>
        <translation>Consumíveis</translation>
    </message>
    <message>
        <source>Documents and manuals</source>
        <translation>Documentos e manuais</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>Guia de início rápido</translation>
    </message>
</context>
<context>
    <name>InstallWizardPage</name>
    <message>
        <source>%1 cannot be installed with this version of the manager.</source>
        <translation>Não é possível instalar %1 com esta versão do gestor.</translation>
    </message>
    <message>
        <source>Check that the printer is on and connected, then try again.</source>
        <translation>Verifique se a impressora está ligada e conectada e tente novamente.</translation>
    </message>
    <message>
        <source>Installation finished</source>
        <translation>Instalação concluída</translation>
    </message>
    <message>
        <source>Open the cover</source>
        <translation>Abra a tampa</translation>
    </message>
    <message>
        <source>Open the cover of %1 and take the ribbon out before you go on.</source>
        <translation>Abra a tampa de %1 e retire a fita antes de continuar.</translation>
    </message>
    <message>
        <source>The connection to the printer was lost during the transfer. Retry to send the firmware again, or cancel to keep the current one.</source>
        <translation>Perdeu-se a ligação à impressora durante a transferência. Tente novamente para reenviar o firmware ou cancele para manter o atual.</translation>
    </message>
    <message>
        <source>The firmware could not be sent</source>
        <translation>Não foi possível enviar o firmware</translation>
    </message>
    <message>
        <source>The printer %1 is installed and ready to print.</source>
        <translation>A impressora %1 está instalada e pronta a imprimir.</translation>
    </message>
    <message>
        <source>The printer does not answer</source>
        <translation>A impressora não responde</translation>
    </message>
    <message>
        <source>The printer is not supported</source>
        <translation>A impressora não é suportada</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Default back speed</source>
        <translation>Velocidade predefinida do verso</translation>
    </message>
    <message>
        <source>Default front speed</source>
        <translation>Velocidade predefinida da frente</translation>
    </message>
    <message>
        <source>Default temperature</source>
        <translation>Temperatura predefinida</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Film capacity</source>
        <translation>Capacidade da película</translation>
    </message>
    <message>
        <source>Film code</source>
        <translation>Código da película</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>°C, inch/s</source>
        <translation>°C, polegadas/s</translation>
    </message>
    <message>
        <source>°C, mm/s</source>
        <translation>°C, mm/s</translation>
    </message>
    <message>
        <source>°F, inch/s</source>
        <translation>°F, polegadas/s</translation>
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
        <translation>Capacidade da película</translation>
    </message>
    <message>
        <source>Film code</source>
        <translation>Código da película</translation>
    </message>
    <message>
        <source>%1% (%2 prints)</source>
        <translation>%1% (%2 impressões)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Designação</translation>
    </message>
    <message>
        <source>Film zone</source>
        <translation>Zona da película</translation>
    </message>
    <message>
        <source>Lot number</source>
        <translation>Número de lote</translation>
    </message>
    <message>
        <source>Ribbon capacity</source>
        <translation>Capacidade da fita</translation>
    </message>
    <message>
        <source>Ribbon code</source>
        <translation>Código da fita</translation>
    </message>
    <message>
        <source>Ribbon zone</source>
        <translation>Zona da fita</translation>
    </message>
    <message>
        <source>Serial number (S/N)</source>
        <translation>Número de série (S/N)</translation>
    </message>
</context>
<context>
    <name>MoreInfosWidget</name>
    <message>
        <source>Printer details</source>
        <translation>Detalhes da impressora</translation>
    </message>
</context>
<context>
    <name>NavPanWidget</name>
    <message>
        <source>Assistance &amp;&amp; Maintenance</source>
        <translation>Assistência e manutenção</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Printer settings</source>
        <translation>Definições da impressora</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
</context>
<context>
    <name>NuvCustomAreasWidget</name>
    <message>
        <source>Add a text region</source>
        <translation>Adicionar uma área de texto</translation>
    </message>
    <message>
        <source>Black panel text is printed inside these regions only.</source>
        <translation>O texto do painel preto só é impresso dentro destas áreas.</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Checking for updates...</source>
        <translation>A verificar se existem atualizações...</translation>
    </message>
    <message>
        <source>Printing the test card...</source>
        <translation>A imprimir o cartão de teste...</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>Check for updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>Nome do computador</translation>
    </message>
    <message>
        <source>Copyrights &amp; Licenses</source>
        <translation>Direitos de autor e licenças</translation>
    </message>
    <message>
        <source>LCD firmware version</source>
        <translation>Versão do firmware do LCD</translation>
    </message>
    <message>
        <source>LCD graphics resources</source>
        <translation>Recursos gráficos do LCD</translation>
    </message>
    <message>
        <source>Lamination module 1 firmware</source>
        <translation>Firmware do módulo de laminação 1</translation>
    </message>
    <message>
        <source>Lamination module 2 firmware</source>
        <translation>Firmware do módulo de laminação 2</translation>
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
        <translation>Versão do firmware da impressora</translation>
    </message>
    <message>
        <source>Scanner firmware</source>
        <translation>Firmware do digitalizador</translation>
    </message>
    <message>
        <source>Start the update wizard</source>
        <translation>Iniciar o assistente de atualização</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
</context>
<context>
    <name>NuvaraContactWidget</name>
    <message>
        <source>Website</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Website support</source>
        <translation>Site de suporte</translation>
    </message>
</context>
<context>
    <name>ParamsWidget</name>
    <message>
        <source>Restore default settings</source>
        <translation>Repor as predefinições</translation>
    </message>
    <message>
        <source>The parameter file could not be written.</source>
        <translation>Não foi possível escrever o ficheiro de parâmetros.</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation.</source>
        <translation>Não desligue o cabo USB nem o cabo de alimentação da impressora durante a operação.</translation>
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
        <translation>Versão do firmware: %1</translation>
    </message>
    <message>
        <source>Installed options</source>
        <translation>Opções instaladas</translation>
    </message>
    <message>
        <source>Interface: %1</source>
        <translation>Interface: %1</translation>
    </message>
    <message>
        <source>Printer informations</source>
        <translation>Informações da impressora</translation>
    </message>
    <message>
        <source>Serial number: %1</source>
        <translation>Número de série: %1</translation>
    </message>
    <message>
        <source>Total cards printed: %1</source>
        <translation>Total de cartões impressos: %1</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoWidget</name>
    <message>
        <source>Contact encoding station</source>
        <translation>Estação de codificação com contacto</translation>
    </message>
    <message>
        <source>Contactless encoding station</source>
        <translation>Estação de codificação sem contacto</translation>
    </message>
    <message>
        <source>Dual side activation module (flip)</source>
        <translation>Módulo de ativação de dupla face (viragem)</translation>
    </message>
    <message>
        <source>Magnetic encoding station</source>
        <translation>Estação de codificação magnética</translation>
    </message>
    <message>
        <source>Printer ID card</source>
        <translation>Ficha de identificação da impressora</translation>
    </message>
    <message>
        <source>Printer Serial Number (S/N)</source>
        <translation>Número de série da impressora (S/N)</translation>
    </message>
    <message>
        <source>Printer name</source>
        <translation>Nome da impressora</translation>
    </message>
    <message>
        <source>Printer zone</source>
        <translation>Zona da impressora</translation>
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
        <translation>Impressora não supervisionada</translation>
    </message>
    <message>
        <source>Printer supervised</source>
        <translation>Impressora supervisionada</translation>
    </message>
    <message>
        <source>Printer supervision</source>
        <translation>Supervisão da impressora</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Em execução</translation>
    </message>
    <message>
        <source>Start service</source>
        <translation>Iniciar o serviço</translation>
    </message>
    <message>
        <source>Start supervision</source>
        <translation>Iniciar a supervisão</translation>
    </message>
    <message>
        <source>Stop service</source>
        <translation>Parar o serviço</translation>
    </message>
    <message>
        <source>Stop supervision</source>
        <translation>Parar a supervisão</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Supervision service</source>
        <translation>Serviço de supervisão</translation>
    </message>
</context>
<context>
    <name>RibbonProductInfo</name>
    <message>
        <source>Color ribbon</source>
        <translation>Fita de cor</translation>
    </message>
    <message>
        <source>Monochrome ribbon</source>
        <translation>Fita monocromática</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>Display advanced settings</source>
        <translation>Mostrar definições avançadas</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codificação</translation>
    </message>
</context>
<context>
    <name>TitleWidget</name>
    <message>
        <source>User preferences</source>
        <translation>Preferências do utilizador</translation>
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
        <translation>Ativar as notificações</translation>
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
        <translation>Ajuda (F1)</translation>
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
        <translation>Repor</translation>
    </message>
    <message>
        <source>Restore default settings?</source>
        <translation>Repor as predefinições?</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Ribbon information</source>
        <translation>Informações da fita</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>Software versions</source>
        <translation>Versões de software</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>Available software/firmware new version(s)</source>
        <translation>Novas versões de software/firmware disponíveis</translation>
    </message>
    <message>
        <source>Discover update details and enjoy this full automatic update process by pressing "Update" button below</source>
        <translation>Consulte os detalhes da atualização e tire partido deste processo de atualização totalmente automático: prima o botão "Atualizar" abaixo</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Atualizações de software</translation>
    </message>
</context>
<context>
    <name>DocumentationWidget</name>
    <message>
        <source>Documentation</source>
        <translation>Documentação</translation>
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
        <translation>Limpeza do módulo de laminação</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Film information</source>
        <translation>Informações da película</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Lamination film information</source>
        <translation>Informações da película de laminação</translation>
    </message>
</context>
<context>
    <name>NetworkInfoWidget</name>
    <message>
        <source>Hostname</source>
        <translation>Nome do anfitrião</translation>
    </message>
</context>
<context>
    <name>IpSettings</name>
    <message>
        <source>Multicast</source>
        <translation>Multidifusão</translation>
    </message>
</context>
<context>
    <name>UVOptions</name>
    <message>
        <source>Globe</source>
        <translation>Globo</translation>
    </message>
    <message>
        <source>Security 1</source>
        <translation>Segurança 1</translation>
    </message>
    <message>
        <source>Security 2</source>
        <translation>Segurança 2</translation>
    </message>
    <message>
        <source>Government</source>
        <translation>Governo</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Educação</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Saúde</translation>
    </message>
</context>
<context>
    <name>ColorPresets</name>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Intense colors</source>
        <translation>Cores intensas</translation>
    </message>
    <message>
        <source>Color harmony</source>
        <translation>Harmonia de cores</translation>
    </message>
    <message>
        <source>Solid colors</source>
        <translation>Cores sólidas</translation>
    </message>
    <message>
        <source>Grey shades</source>
        <translation>Tons de cinzento</translation>
    </message>
    <message>
        <source>ID picture</source>
        <translation>Fotografia tipo passe</translation>
    </message>
    <message>
        <source>ID picture (Adobe)</source>
        <translation>Fotografia tipo passe (Adobe)</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>%1 (build %2) - %3</source>
        <translation>%1 (compilação %2) - %3</translation>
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
        <translation>Recursos gráficos do LCD</translation>
    </message>
    <message>
        <source>Laminator 1</source>
        <translation>Módulo de laminação 1</translation>
    </message>
    <message>
        <source>Laminator 2</source>
        <translation>Módulo de laminação 2</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Digitalizador</translation>
    </message>
</context>
</TS>
