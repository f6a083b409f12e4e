<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>AutomaticUpdateDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Atualizações de software</translation>
    </message>
    <message>
        <source>Available update(s) for following component(s):</source>
        <translation>Atualizações disponíveis para os seguintes componentes:</translation>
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
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Descobrir agora</translation>
    </message>
    <message>
        <source>GEN_Postpone</source>
        <translation>Lembrar-me mais tarde</translation>
    </message>
    <message>
        <source>GEN_Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>GEN_Exit</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>PopUp</name>
    <message>
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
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
        <translation>Agora</translation>
    </message>
    <message>
        <source>%n %2 ago</source>
        <translation>há %n %2</translation>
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
        <translation>Assistente de instalação em rede</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>This action will make quick access to the "%1" application unavailable until the next reopening of the application.</source>
        <translation>Esta ação tornará o acesso rápido à aplicação "%1" indisponível até a aplicação ser novamente aberta.</translation>
    </message>
    <message>
        <source>Are you sure you want to close and exit the application?</source>
        <translation>Tem a certeza de que pretende fechar e sair da aplicação?</translation>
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
    <name>TutoManager</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_Popup_DiscoverTitle</source>
        <translation>Nova funcionalidade disponível!</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_Popup_DiscoverLbl</source>
        <translation>Estão agora disponíveis novas opções para melhorar a reprodução das cores.&lt;br&gt;Descubra-as e comece a utilizá-las hoje!</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverTitle</source>
        <translation>A sua impressora de cartões está pronta</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverSubtitle</source>
        <translation>Descubra todo o seu potencial!</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverLbl%1</source>
        <translation>Neste tutorial, descubra a interface do controlador da impressora e aprenda a utilizar facilmente as principais funcionalidades da sua impressora %1.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
</context>
<context>
    <name>TutoPopUp</name>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverTitle</source>
        <translation>A sua impressora de cartões está pronta</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverSubtitle</source>
        <translation>Descubra todo o seu potencial!</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverLbl%1</source>
        <translation>Neste tutorial, descubra a interface do controlador da impressora e aprenda a utilizar facilmente as principais funcionalidades da sua impressora %1.</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>Software updates</source>
        <translation>Atualizações de software</translation>
    </message>
    <message>
        <source>Available software/firmware new version(s)</source>
        <translation>Novas versões de software/firmware disponíveis</translation>
    </message>
    <message>
        <source>Discover update details and enjoy this full automatic update process by pressing "Update" button below</source>
        <translation>Consulte os detalhes da atualização e tire partido deste processo de atualização totalmente automático: prima o botão "Atualizar" abaixo</translation>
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
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>Não desligue a impressora durante o processo de atualização!</translation>
    </message>
    <message>
        <source>Laminator 1</source>
        <translation>Módulo de laminação 1</translation>
    </message>
    <message>
        <source>Laminator 2</source>
        <translation>Módulo de laminação 2</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>Ocorreram erros durante o processo de atualização do software:</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>Os seguintes componentes foram instalados com êxito:</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>Recursos gráficos do firmware do LCD:</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>Firmware do módulo de laminação 1:</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>Firmware do módulo de laminação 2:</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Ready</source>
        <translation>Pronta</translation>
    </message>
    <message>
        <source>Cover open</source>
        <translation>Tampa aberta</translation>
    </message>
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
        <translation>Fita quase no fim. Prepare a substituição.</translation>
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
        <translation>Fita esgotada: insira uma nova fita.</translation>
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
        <translation>Fita quase no fim. Prepare a substituição.
Descubra %1aqui&lt;/a&gt; por que razão é importante utilizar fitas Holma originais.</translation>
    </message>
    <message>
        <source>HLMS2_Notifier_RibbonCompleted_Text%1</source>
        <translation>Fita esgotada: insira uma nova fita.
Descubra %1aqui&lt;/a&gt; por que razão é importante utilizar fitas Holma originais.</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>%1 firmware version %2 (%3) downloading...</source>
        <translation>%1: a transferir o firmware versão %2 (%3)...</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Atualizações de software</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Atualizações de software</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>Firmware do LCD:</translation>
    </message>
    <message>
        <source>Printer firmware:</source>
        <translation>Firmware da impressora:</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>Firmware do digitalizador:</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>%1 version %2 downloading...</source>
        <translation>A transferir %1 versão %2...</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>A instalar %1 versão %2...</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) installing...</source>
        <translation>%1: a instalar o firmware versão %2 (%3)...</translation>
    </message>
    <message>
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>LCD resources</source>
        <translation>Recursos gráficos do LCD</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Digitalizador</translation>
    </message>
</context>
</TS>
