<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Artwork</name>
    <message>
        <source>Finds, inspects and restores hidden files</source>
        <translation>Encontra, examina e restaura arquivos ocultos</translation>
    </message>
</context>
<context>
    <name>AutorunDialog</name>
    <message>
        <source>Autorun.inf files found!</source>
        <translation>Arquivos autorun.inf encontrados!</translation>
    </message>
    <message>
        <source>The following autorun.inf files have been found:</source>
        <translation>Arquivos autorun.inf encontrados:</translation>
    </message>
    <message>
        <source>Content of the selected autorun.inf</source>
        <translation>Conteúdo do autorun.inf</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>- Visible, normal file</source>
        <translation>- Visível, normal</translation>
    </message>
    <message>
        <source>- Hidden, normal file</source>
        <translation>- Oculto, normal</translation>
    </message>
    <message>
        <source>- Visible, .bat /.vbs execution</source>
        <translation>- Visível, executa .bat/.vbs</translation>
    </message>
    <message>
        <source>- Hidden, .bat/.vbs execution</source>
        <translation>- Oculto, executa .bat/.vbs</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Reexibir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Unable to unhide the selected autorun.inf!</source>
        <translation>Não foi possível reexibir o autorun.inf selecionado!</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected autorun.inf file?</source>
        <translation>Tem certeza de que deseja excluir o arquivo autorun.inf selecionado?</translation>
    </message>
    <message>
        <source>Unable to delete the selected autorun.inf!</source>
        <translation>Não foi possível excluir o autorun.inf selecionado!</translation>
    </message>
    <message>
        <source>Selected autorun.inf file deleted.</source>
        <translation>O arquivo autorun.inf selecionado foi excluído.</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>All selected files unhidden.</source>
        <translation>Todos os arquivos selecionados foram reexibidos.</translation>
    </message>
    <message>
        <source>Not all selected files could be unhidden!</source>
        <translation>Nem todos os arquivos selecionados puderam ser reexibidos!</translation>
    </message>
    <message>
        <source>All selected files and directories deleted.</source>
        <translation>Todos os arquivos e pastas selecionados foram excluídos.</translation>
    </message>
    <message>
        <source>Not all selected files and directories could be deleted!</source>
        <translation>Nem todos os arquivos e pastas selecionados puderam ser excluídos!</translation>
    </message>
    <message>
        <source>decoy</source>
        <translation>isca</translation>
    </message>
    <message>
        <source>payload</source>
        <translation>carga maliciosa</translation>
    </message>
    <message>
        <source>misleading name</source>
        <translation>nome enganoso</translation>
    </message>
    <message>
        <source>hidden by the virus</source>
        <translation>ocultado pelo vírus</translation>
    </message>
    <message>
        <source>meant to be hidden</source>
        <translation>oculto de propósito</translation>
    </message>
    <message>
        <source>NORMAL</source>
        <translation>NORMAL</translation>
    </message>
    <message>
        <source>HIDDEN</source>
        <translation>OCULTO</translation>
    </message>
    <message>
        <source>SUSPICIOUS</source>
        <translation>SUSPEITO</translation>
    </message>
    <message>
        <source>DANGEROUS?</source>
        <translation>PERIGOSO?</translation>
    </message>
    <message>
        <source>GOOD</source>
        <translation>BOM</translation>
    </message>
    <message>
        <source>POOR</source>
        <translation>FRACO</translation>
    </message>
    <message>
        <source>SOME SECURITY MIGHT BE DISABLED OR NOT MONITORED</source>
        <translation>PARTE DA PROTEÇÃO DESATIVADA OU NÃO MONITORADA</translation>
    </message>
    <message>
        <source>FILEWALL IS NOT MONITORED</source>
        <translation>O FIREWALL NÃO ESTÁ MONITORADO</translation>
    </message>
    <message>
        <source>POOR PROTECTION</source>
        <translation>PROTEÇÃO FRACA</translation>
    </message>
    <message>
        <source>ENABLED</source>
        <translation>ATIVADO</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>DESATIVADO</translation>
    </message>
    <message>
        <source>NOT MONITORED</source>
        <translation>SEM MONITORAMENTO</translation>
    </message>
    <message>
        <source>RUNNING</source>
        <translation>EM EXECUÇÃO</translation>
    </message>
    <message>
        <source>NOT PROTECTED BY SECURITY CENTER</source>
        <translation>SEM PROTEÇÃO DA CENTRAL DE SEGURANÇA</translation>
    </message>
    <message>
        <source>restored</source>
        <translation>restaurado</translation>
    </message>
    <message>
        <source>already as before</source>
        <translation>já estava como antes</translation>
    </message>
    <message>
        <source>skipped (gone, or another entry under its name)</source>
        <translation>ignorado (não existe mais ou outro item tem o nome dele)</translation>
    </message>
    <message>
        <source>skipped (changed since the unhide)</source>
        <translation>ignorado (mudou depois de reexibido)</translation>
    </message>
    <message>
        <source>skipped (not recorded: the unhide was cut short)</source>
        <translation>ignorado (sem registro: a operação foi interrompida)</translation>
    </message>
    <message>
        <source>skipped (its attributes could not be read or written)</source>
        <translation>ignorado (não foi possível ler ou gravar os atributos)</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>ignorado</translation>
    </message>
    <message>
        <source>There is no Unhide to undo.</source>
        <translation>Não há o que desfazer de Reexibir.</translation>
    </message>
    <message>
        <source>an autorun.inf that cannot be read</source>
        <translation>um autorun.inf que não pode ser lido</translation>
    </message>
    <message>
        <source>an autorun.inf that names no script</source>
        <translation>um autorun.inf que não cita nenhum script</translation>
    </message>
    <message>
        <source>a hidden autorun.inf</source>
        <translation>um autorun.inf oculto</translation>
    </message>
    <message>
        <source>an autorun.inf that names a script</source>
        <translation>um autorun.inf que cita um script</translation>
    </message>
    <message>
        <source>a hidden autorun.inf that names a script</source>
        <translation>um autorun.inf oculto que cita um script</translation>
    </message>
    <message numerus="yes">
        <source>%n decoy shortcut(s)</source>
        <translation>
            <numerusform>%n atalho isca</numerusform>
            <numerusform>%n atalhos isca</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the parts of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 and %2 on %3</source>
        <translation>%1 e %2 em %3</translation>
    </message>
    <message numerus="yes">
        <source>%n payload(s)</source>
        <translation>
            <numerusform>%n carga maliciosa</numerusform>
            <numerusform>%n cargas maliciosas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n decoy shortcut(s) on %1</source>
        <translation>
            <numerusform>%n atalho isca em %1</numerusform>
            <numerusform>%n atalhos isca em %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n payload(s) on %1</source>
        <translation>
            <numerusform>%n carga maliciosa em %1</numerusform>
            <numerusform>%n cargas maliciosas em %1</numerusform>
        </translation>
    </message>
    <message>
        <source>nothing found at its root</source>
        <translation>nada encontrado na raiz</translation>
    </message>
    <message>
        <source>%1 (%2) arrived: %3</source>
        <translation>%1 (%2) conectado: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Undo of the last Unhide: %1, %n skipped!</source>
        <translation>
            <numerusform>Desfazer o último Reexibir: %1, %n ignorado!</numerusform>
            <numerusform>Desfazer o último Reexibir: %1, %n ignorados!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n restored</source>
        <translation>
            <numerusform>%n restaurado</numerusform>
            <numerusform>%n restaurados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hidden entry(s)</source>
        <translation>
            <numerusform>%n item oculto</numerusform>
            <numerusform>%n itens ocultos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n already as before</source>
        <translation>
            <numerusform>%1, %n já estava como antes</numerusform>
            <numerusform>%1, %n já estavam como antes</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo of the last Unhide: %1.</source>
        <translation>Desfazer o último Reexibir: %1.</translation>
    </message>
    <message>
        <source>skipped (recorded by an earlier version, without what tells it from a new entry given its inode)</source>
        <translation>ignorado (registrado por uma versão anterior, sem o que o distingue de um item novo com o mesmo inode)</translation>
    </message>
    <message>
        <source>skipped (another entry holds its name now)</source>
        <translation>ignorado (outro item tem agora o seu nome)</translation>
    </message>
    <message>
        <source>move to the quarantine</source>
        <translation>mover para a quarentena</translation>
    </message>
    <message>
        <source>unhide</source>
        <translation>reexibir</translation>
    </message>
    <message>
        <source>leave as it is</source>
        <translation>deixar como está</translation>
    </message>
    <message>
        <source>hidden</source>
        <translation>oculto</translation>
    </message>
    <message>
        <source>its identity could not be read when it was listed, so it cannot be told from what its path names now</source>
        <translation>não foi possível ler sua identidade quando foi listado, então não dá para distingui-lo do que seu caminho indica agora</translation>
    </message>
    <message>
        <source>gone, not the entry that was listed, or its attributes cannot be read</source>
        <translation>sumiu, não é o item listado ou seus atributos não podem ser lidos</translation>
    </message>
    <message>
        <source>its attributes could not be written</source>
        <translation>não foi possível gravar seus atributos</translation>
    </message>
    <message>
        <source>its state could not be recorded, so its move could not be undone</source>
        <translation>não foi possível registrar seu estado, então a movimentação não poderia ser desfeita</translation>
    </message>
    <message>
        <source>the journal could not be written, so this change could not be undone</source>
        <translation>não foi possível gravar o registro, então esta alteração não poderia ser desfeita</translation>
    </message>
    <message>
        <source>moved, but its permission to run could not be taken away</source>
        <translation>movido, mas não foi possível remover a permissão de execução</translation>
    </message>
    <message>
        <source>the quarantine folder could not be made: an entry of its name is there</source>
        <translation>não foi possível criar a pasta de quarentena: já existe um item com esse nome</translation>
    </message>
    <message>
        <source>the quarantine folder could not be made: every name is taken</source>
        <translation>não foi possível criar a pasta de quarentena: todos os nomes estão em uso</translation>
    </message>
    <message>
        <source>it could not be moved: %1</source>
        <translation>não foi possível movê-lo: %1</translation>
    </message>
    <message>
        <source>the volume&apos;s root could not be opened: %1</source>
        <translation>não foi possível abrir a raiz do volume: %1</translation>
    </message>
    <message>
        <source>the quarantine folder could not be made: %1</source>
        <translation>não foi possível criar a pasta de quarentena: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n moved to the quarantine</source>
        <translation>
            <numerusform>%n movido para a quarentena</numerusform>
            <numerusform>%n movidos para a quarentena</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unhidden</source>
        <translation>
            <numerusform>%n reexibido</numerusform>
            <numerusform>%n reexibidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore: %1, %2.</source>
        <translation>Restauração: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>Restore: %1, %2, %n failed!</source>
        <translation>
            <numerusform>Restauração: %1, %2, %n falhou!</numerusform>
            <numerusform>Restauração: %1, %2, %n falharam!</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo of the last Restore: %1.</source>
        <translation>Desfazer a última Restauração: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Undo of the last Restore: %1, %n skipped!</source>
        <translation>
            <numerusform>Desfazer a última Restauração: %1, %n ignorado!</numerusform>
            <numerusform>Desfazer a última Restauração: %1, %n ignorados!</numerusform>
        </translation>
    </message>
    <message>
        <source>its state could not be recorded in the journal, so this change could not be undone</source>
        <translation>não foi possível gravar seu estado no registro, então esta alteração não poderia ser desfeita</translation>
    </message>
    <message>
        <source>Windows keeps restore points and the index here</source>
        <translation>o Windows guarda aqui os pontos de restauração e o índice</translation>
    </message>
    <message>
        <source>the Recycle Bin of Windows Vista and later</source>
        <translation>a Lixeira do Windows Vista e posteriores</translation>
    </message>
    <message>
        <source>the Recycle Bin of Windows XP</source>
        <translation>a Lixeira do Windows XP</translation>
    </message>
    <message>
        <source>the Recycle Bin of Windows 98</source>
        <translation>a Lixeira do Windows 98</translation>
    </message>
    <message>
        <source>Windows keeps a folder&apos;s look here</source>
        <translation>o Windows guarda aqui a aparência da pasta</translation>
    </message>
    <message>
        <source>Windows keeps a folder&apos;s picture previews here</source>
        <translation>o Windows guarda aqui as miniaturas das imagens da pasta</translation>
    </message>
    <message>
        <source>a file of the DOS boot</source>
        <translation>um arquivo de inicialização do DOS</translation>
    </message>
    <message>
        <source>the Windows boot manager</source>
        <translation>o gerenciador de inicialização do Windows</translation>
    </message>
    <message>
        <source>a file of the Windows boot</source>
        <translation>um arquivo de inicialização do Windows</translation>
    </message>
    <message>
        <source>the Windows page file</source>
        <translation>o arquivo de paginação do Windows</translation>
    </message>
    <message>
        <source>the Windows hibernation file</source>
        <translation>o arquivo de hibernação do Windows</translation>
    </message>
    <message>
        <source>the Windows swap file</source>
        <translation>o arquivo de troca do Windows</translation>
    </message>
    <message>
        <source>Windows keeps the volume&apos;s storage settings here</source>
        <translation>o Windows guarda aqui as configurações de armazenamento do volume</translation>
    </message>
    <message>
        <source>Windows Search names the volume here</source>
        <translation>o Windows Search identifica o volume aqui</translation>
    </message>
    <message>
        <source>the trash of Linux desktops</source>
        <translation>a lixeira dos ambientes de trabalho Linux</translation>
    </message>
    <message>
        <source>macOS keeps its file-system event log here</source>
        <translation>o macOS guarda aqui o registro de eventos do sistema de arquivos</translation>
    </message>
    <message>
        <source>the macOS search index</source>
        <translation>o índice de pesquisa do macOS</translation>
    </message>
    <message>
        <source>the macOS trash</source>
        <translation>a lixeira do macOS</translation>
    </message>
    <message>
        <source>macOS keeps temporary files here</source>
        <translation>o macOS guarda aqui arquivos temporários</translation>
    </message>
    <message>
        <source>macOS keeps a file&apos;s extra data here</source>
        <translation>o macOS guarda aqui dados extras de um arquivo</translation>
    </message>
    <message>
        <source>macOS keeps a folder&apos;s look here</source>
        <translation>o macOS guarda aqui a aparência da pasta</translation>
    </message>
    <message>
        <source>meant to be hidden: %1</source>
        <translation>oculto de propósito: %1</translation>
    </message>
    <message>
        <source>%1 named like the hidden folder %2 beside it</source>
        <translation>%1 com o nome da pasta oculta %2 ao lado</translation>
    </message>
    <message>
        <source>%1 named like the hidden file %2 beside it</source>
        <translation>%1 com o nome do arquivo oculto %2 ao lado</translation>
    </message>
    <message>
        <source>%1 named like the volume label %2</source>
        <translation>%1 com o nome do rótulo do volume %2</translation>
    </message>
    <message>
        <source>%1 with the icon of a folder (%2, %3) whose target is not a folder</source>
        <translation>%1 com o ícone de uma pasta (%2, %3) cujo destino não é uma pasta</translation>
    </message>
    <message>
        <source>%1 with the icon of a drive (%2, %3) whose target is not a folder</source>
        <translation>%1 com o ícone de uma unidade (%2, %3) cujo destino não é uma pasta</translation>
    </message>
    <message>
        <source>hidden; the decoy %1 imitates it</source>
        <translation>oculto; a isca %1 o imita</translation>
    </message>
    <message>
        <source>hidden; the decoy %1 opens it</source>
        <translation>oculto; a isca %1 o abre</translation>
    </message>
    <message>
        <source>runs %1 with %2 on this volume</source>
        <translation>executa %1 com %2 deste volume</translation>
    </message>
    <message>
        <source>runs %1 on this volume</source>
        <translation>executa %1 deste volume</translation>
    </message>
    <message>
        <source>run by the decoy %1 through %2</source>
        <translation>executado pela isca %1 por meio de %2</translation>
    </message>
    <message>
        <source>run by the decoy %1</source>
        <translation>executado pela isca %1</translation>
    </message>
    <message>
        <source>run by %1 (rated %2)</source>
        <translation>executado por %1 (classificação: %2)</translation>
    </message>
    <message>
        <source>a hidden script at the root of the volume</source>
        <translation>um script oculto na raiz do volume</translation>
    </message>
    <message>
        <source>a hidden program at the root of the volume</source>
        <translation>um programa oculto na raiz do volume</translation>
    </message>
    <message>
        <source>a script in the hidden folder %1 at the root of the volume</source>
        <translation>um script na pasta oculta %1 da raiz do volume</translation>
    </message>
    <message>
        <source>a program in the hidden folder %1 at the root of the volume</source>
        <translation>um programa na pasta oculta %1 da raiz do volume</translation>
    </message>
    <message>
        <source>a direction mark (%1) in the name shows its letters in another order</source>
        <translation>uma marca de direção (%1) no nome mostra as letras em outra ordem</translation>
    </message>
    <message>
        <source>spaces before the extension %1</source>
        <translation>espaços antes da extensão %1</translation>
    </message>
    <message>
        <source>full stops before the extension %1</source>
        <translation>pontos antes da extensão %1</translation>
    </message>
    <message>
        <source>spaces after the full stop of the extension</source>
        <translation>espaços depois do ponto da extensão</translation>
    </message>
    <message>
        <source>a double extension: %1</source>
        <translation>extensão dupla: %1</translation>
    </message>
    <message>
        <source>a shortcut</source>
        <comment>what a decoy is</comment>
        <translation>um atalho</translation>
    </message>
    <message>
        <source>an internet shortcut</source>
        <comment>what a decoy is</comment>
        <translation>um atalho da Internet</translation>
    </message>
    <message>
        <source>a shell command file</source>
        <comment>what a decoy is</comment>
        <translation>um arquivo de comando do shell</translation>
    </message>
    <message>
        <source>a program information file</source>
        <comment>what a decoy is</comment>
        <translation>um arquivo de informações de programa</translation>
    </message>
    <message>
        <source>a program</source>
        <comment>what a decoy is</comment>
        <translation>um programa</translation>
    </message>
    <message>
        <source>gone, not the entry that was listed, or it could not be deleted</source>
        <translation>sumiu, não é o item listado ou não pôde ser excluído</translation>
    </message>
</context>
<context>
    <name>FileInfoDialog</name>
    <message>
        <source>Filename:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>File Size:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Criado:</translation>
    </message>
    <message>
        <source>Modified:</source>
        <translation>Modificado:</translation>
    </message>
    <message>
        <source>File Flags:</source>
        <translation>Atributos:</translation>
    </message>
    <message>
        <source>Product:</source>
        <translation>Produto:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Fileinfo for Directory %1</source>
        <translation>Informações da pasta %1</translation>
    </message>
    <message>
        <source>Fileinfo for file %1</source>
        <translation>Informações do arquivo %1</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>Oculto</translation>
    </message>
    <message>
        <source>Systemfile</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Readonly</source>
        <translation>Somente leitura</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the file flags</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>(no longer exists)</source>
        <translation>(não existe mais)</translation>
    </message>
</context>
<context>
    <name>FindingsDialog</name>
    <message>
        <source>shortcut (.lnk)</source>
        <translation>atalho (.lnk)</translation>
    </message>
    <message>
        <source>internet shortcut (.url)</source>
        <translation>atalho da Internet (.url)</translation>
    </message>
    <message>
        <source>shell command file (.scf)</source>
        <translation>arquivo de comando do shell (.scf)</translation>
    </message>
    <message>
        <source>program information file (.pif)</source>
        <translation>arquivo de informações de programa (.pif)</translation>
    </message>
    <message>
        <source>program</source>
        <translation>programa</translation>
    </message>
    <message>
        <source>Entry: %1</source>
        <translation>Item: %1</translation>
    </message>
    <message>
        <source>Verdict: %1</source>
        <translation>Veredito: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motivo: %1</translation>
    </message>
    <message>
        <source>Kind: %1</source>
        <translation>Tipo: %1</translation>
    </message>
    <message>
        <source>Target: %1</source>
        <translation>Destino: %1</translation>
    </message>
    <message>
        <source>Arguments: %1</source>
        <translation>Argumentos: %1</translation>
    </message>
    <message>
        <source>Working directory: %1</source>
        <translation>Pasta de trabalho: %1</translation>
    </message>
    <message>
        <source>Icon: %1, index %2</source>
        <translation>Ícone: %1, índice %2</translation>
    </message>
    <message>
        <source>The file is cut short or damaged: what could be read is shown.</source>
        <translation>O arquivo está truncado ou danificado: é mostrado o que foi possível ler.</translation>
    </message>
    <message>
        <source>Shortcut virus findings</source>
        <translation>Vestígios do vírus de atalho</translation>
    </message>
    <message>
        <source>What a shortcut virus left:</source>
        <translation>O que um vírus de atalho deixou:</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredito</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Vestígios</translation>
    </message>
    <message>
        <source>The selected finding</source>
        <translation>O vestígio selecionado</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restaurar…</translation>
    </message>
    <message>
        <source>Moves the decoys and payloads into a quarantine folder and unhides what the virus hid; the plan is shown first, and Ctrl+Z takes it back</source>
        <translation>Move as iscas e as cargas maliciosas para uma pasta de quarentena e reexibe o que o vírus ocultou; o plano é mostrado antes, e Ctrl+Z o desfaz</translation>
    </message>
    <message>
        <source>Delete quarantine…</source>
        <translation>Excluir quarentena…</translation>
    </message>
    <message>
        <source>Delete the quarantine folder %1 and everything in it? This cannot be undone.</source>
        <translation>Excluir a pasta de quarentena %1 e tudo o que há nela? Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>The quarantine folder %1 is deleted.</source>
        <translation>A pasta de quarentena %1 foi excluída.</translation>
    </message>
    <message>
        <source>The quarantine folder %1 could not be deleted, or not all of it!</source>
        <translation>Não foi possível excluir a pasta de quarentena %1, ou não toda ela!</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Select drives to scan:</source>
        <translation>Unidades a verificar:</translation>
    </message>
    <message>
        <source>All Drives</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Exclude Systemfiles</source>
        <translation>Sem arq. do sistema</translation>
    </message>
    <message>
        <source>Exclude Directories</source>
        <translation>Sem pastas</translation>
    </message>
    <message>
        <source>Executable Only</source>
        <translation>Só executáveis</translation>
    </message>
    <message>
        <source>Scans only for executable files (.exe, .dll, .drv and .sys)</source>
        <translation>Verifica apenas arquivos executáveis (.exe, .dll, .drv e .sys)</translation>
    </message>
    <message>
        <source>Security Center Warning</source>
        <translation>Alerta da Central de Segurança</translation>
    </message>
    <message>
        <source>Click to inspect the Windows Security Center.</source>
        <translation>Clique para ver a Central de Segurança do Windows.</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Start Scanning</source>
        <translation>Iniciar a verificação</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Abort Scanning</source>
        <translation>Parar a verificação</translation>
    </message>
    <message>
        <source>Files Scanned:</source>
        <translation>Verificados:</translation>
    </message>
    <message>
        <source>Hidden Files:</source>
        <translation>Ocultos:</translation>
    </message>
    <message>
        <source>System Files:</source>
        <translation>Do sistema:</translation>
    </message>
    <message>
        <source>Directories:</source>
        <translation>Pastas:</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>Reexibir</translation>
    </message>
    <message>
        <source>Unhide the selected hidden files</source>
        <translation>Reexibir os arquivos ocultos selecionados</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Delete the selected files</source>
        <translation>Excluir os arquivos selecionados</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save the scan result to a text file.</source>
        <translation>Salvar o resultado em um arquivo de texto.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Exit this program</source>
        <translation>Sair do programa</translation>
    </message>
    <message>
        <source>File Information</source>
        <translation>Informações do arquivo</translation>
    </message>
    <message>
        <source>Close this menu</source>
        <translation>Fechar este menu</translation>
    </message>
    <message>
        <source>%1 (gone)</source>
        <translation>%1 (removida)</translation>
    </message>
    <message>
        <source>No longer mounted: it cannot be scanned</source>
        <translation>Não está mais montada: não pode ser verificada</translation>
    </message>
    <message>
        <source>Mounted so that hidden entries are not listed: a scan cannot see them</source>
        <translation>Montada sem listar itens ocultos: a verificação não consegue vê-los</translation>
    </message>
    <message>
        <source>Its mount options cannot be read: hidden entries may not be listed</source>
        <translation>Não foi possível ler as opções de montagem: itens ocultos podem não ser listados</translation>
    </message>
    <message>
        <source>Scan aborted by user.</source>
        <translation>Verificação interrompida pelo usuário.</translation>
    </message>
    <message>
        <source>Security Center OK</source>
        <translation>Central de Segurança OK</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>RestorePlanDialog</name>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Nothing changes until you click Restore; untick what should stay as it is:</source>
        <translation>Nada muda até você clicar em Restaurar; desmarque o que deve ficar como está:</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>What will happen</source>
        <translation>O que será feito</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Por quê</translation>
    </message>
    <message>
        <source>The plan</source>
        <translation>O plano</translation>
    </message>
    <message>
        <source>Also unhide every other hidden entry</source>
        <translation>Reexibir também todos os outros itens ocultos</translation>
    </message>
    <message>
        <source>Every hidden entry the scan found on this volume, but never one meant to be hidden</source>
        <translation>Todos os itens ocultos que a verificação encontrou neste volume, mas nunca um que deva ficar oculto</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>There is no place for the journal, so nothing was restored: a Restore that could not be undone is not begun!</source>
        <translation>Não há onde guardar o registro, então nada foi restaurado: uma restauração que não poderia ser desfeita não é iniciada!</translation>
    </message>
    <message>
        <source>The journal %1 cannot be written (%2), so nothing was restored!</source>
        <translation>Não foi possível gravar o registro %1 (%2), então nada foi restaurado!</translation>
    </message>
    <message>
        <source>The journal %1 could not be written to its end, so not all of this Restore can be undone!</source>
        <translation>Não foi possível gravar o registro %1 até o fim, então nem toda esta restauração poderá ser desfeita!</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>… e mais %1</translation>
    </message>
    <message>
        <source>What is moved goes into the hidden folder %1 on the volume.</source>
        <translation>O que for movido vai para a pasta oculta %1 do volume.</translation>
    </message>
</context>
<context>
    <name>ResultExport</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Não foi possível criar o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Stream write error</source>
        <translation>Erro ao gravar o arquivo</translation>
    </message>
    <message>
        <source>Save comma separated list as...</source>
        <translation>Salvar lista separada por vírgulas como…</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Arquivos de texto (*.txt)</translation>
    </message>
</context>
<context>
    <name>ResultListActions</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Abrir a pasta</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copiar o caminho</translation>
    </message>
    <message>
        <source>No file manager could show the folder</source>
        <translation>Nenhum gerenciador de arquivos conseguiu mostrar a pasta</translation>
    </message>
</context>
<context>
    <name>ResultModel</name>
    <message>
        <source>Payload: %1</source>
        <translation>Carga maliciosa: %1</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
</context>
<context>
    <name>ScanNotice</name>
    <message numerus="yes">
        <source>%n folder(s)</source>
        <translation>
            <numerusform>%n pasta</numerusform>
            <numerusform>%n pastas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s)</source>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n itens</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2 could not be read</source>
        <translation>não foi possível ler %1 e %2</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>não foi possível ler %1</translation>
    </message>
    <message>
        <source>hidden entries are not listed on %1</source>
        <translation>itens ocultos não são listados em %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>hidden entries may not be listed on %1</source>
        <translation>itens ocultos podem não ser listados em %1</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Cannot list %1</source>
        <translation>Não foi possível listar %1</translation>
    </message>
    <message>
        <source>Cannot read the attributes of %1</source>
        <translation>Não foi possível ler os atributos de %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: mounted so that hidden entries are not listed (hide_hid_files or nohidden)</source>
        <translation>%1: montada sem listar itens ocultos (hide_hid_files ou nohidden)</translation>
    </message>
    <message>
        <source>%1: its mount options cannot be read, so hidden entries may not be listed</source>
        <translation>%1: não foi possível ler as opções de montagem; itens ocultos podem não ser listados</translation>
    </message>
    <message>
        <source>Click to review the findings</source>
        <translation>Clique para revisar os vestígios</translation>
    </message>
    <message>
        <source>... and %1 more: click to see them all</source>
        <translation>… e mais %1: clique para ver todos</translation>
    </message>
    <message>
        <source>What the scan could not read</source>
        <translation>O que a verificação não conseguiu ler</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>… e mais %1</translation>
    </message>
    <message numerus="yes">
        <source>%n entry(s) whose name(s) begin(s) with a full stop passed over</source>
        <translation>
            <numerusform>%n item cujo nome começa com ponto foi ignorado</numerusform>
            <numerusform>%n itens cujos nomes começam com ponto foram ignorados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: passed over, as is every name that begins with a full stop; neither it nor anything below it was examined</source>
        <translation>%1: ignorado, como todo nome que começa com ponto; nem ele nem nada dentro dele foi examinado</translation>
    </message>
</context>
<context>
    <name>SecurityCenterDialog</name>
    <message>
        <source>Overall Health:</source>
        <translation>Estado geral:</translation>
    </message>
    <message>
        <source>Firewall Status:</source>
        <translation>Firewall:</translation>
    </message>
    <message>
        <source>The aggregation of all firewalls for this computer</source>
        <translation>O conjunto de todos os firewalls deste computador</translation>
    </message>
    <message>
        <source>Autoupdate Status:</source>
        <translation>Atualizações:</translation>
    </message>
    <message>
        <source>The automatic update settings for this computer</source>
        <translation>As configurações de atualização automática</translation>
    </message>
    <message>
        <source>Antivirus Status:</source>
        <translation>Antivírus:</translation>
    </message>
    <message>
        <source>The aggregation of all antivirus products for this computer</source>
        <translation>O conjunto de todos os antivírus deste computador</translation>
    </message>
    <message>
        <source>Anti Spyware Status:</source>
        <translation>Antispyware:</translation>
    </message>
    <message>
        <source>The aggregation of all anti-spyware products for this computer</source>
        <translation>O conjunto de todos os antispyware deste computador</translation>
    </message>
    <message>
        <source>Internet Settings Status:</source>
        <translation>Internet:</translation>
    </message>
    <message>
        <source>The settings that restrict the access of web sites in each of the internet zones for this computer</source>
        <translation>As configurações que limitam o acesso de sites em cada zona da Internet deste computador</translation>
    </message>
    <message>
        <source>User Account Control Status:</source>
        <translation>Controle de conta:</translation>
    </message>
    <message>
        <source>The User Account Control (UAC) settings for this computer</source>
        <translation>As configurações do Controle de Conta de Usuário (UAC)</translation>
    </message>
    <message>
        <source>Security Center Service Status:</source>
        <translation>Serviço:</translation>
    </message>
    <message>
        <source>The running state of the WSC service on this computer</source>
        <translation>O estado do serviço WSC neste computador</translation>
    </message>
    <message>
        <source>Windows Security Center Status</source>
        <translation>Central de Segurança do Windows</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Não foi possível gravar em %1</translation>
    </message>
</context>
<context>
    <name>UnhideJournal</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>… e mais %1</translation>
    </message>
    <message>
        <source>The journal %1 cannot be written (%2), so this Unhide cannot be undone!</source>
        <translation>Não foi possível gravar o registro %1 (%2); esta operação não poderá ser desfeita!</translation>
    </message>
    <message>
        <source>The journal %1 could not be written to its end, so not all of this Unhide can be undone!</source>
        <translation>Não foi possível gravar o registro %1 até o fim; esta operação não poderá ser totalmente desfeita!</translation>
    </message>
    <message>
        <source>The journal %1 cannot be read (%2)!</source>
        <translation>Não foi possível ler o registro %1 (%2)!</translation>
    </message>
    <message>
        <source>The journal %1 is damaged (%2); nothing was restored!</source>
        <translation>O registro %1 está danificado (%2); nada foi restaurado!</translation>
    </message>
    <message>
        <source>The journal %1 is kept: no entry it names was found where it was.</source>
        <translation>O registro %1 foi mantido: nenhum item citado nele estava onde estava.</translation>
    </message>
</context>
<context>
    <name>Watcher</name>
    <message>
        <source>Open it in Tarnwick to see what it holds.</source>
        <translation>Abra no Tarnwick para ver o que contém.</translation>
    </message>
    <message>
        <source>Open in Tarnwick</source>
        <translation>Abrir no Tarnwick</translation>
    </message>
    <message>
        <source>Tarnwick: watching for volumes</source>
        <translation>Tarnwick: monitorando unidades</translation>
    </message>
</context>
<context>
    <name>WindowAccessibility</name>
    <message>
        <source>Finds, inspects and restores hidden files</source>
        <translation>Encontra, examina e restaura arquivos ocultos</translation>
    </message>
    <message>
        <source>Scan results</source>
        <translation>Resultado da verificação</translation>
    </message>
    <message>
        <source>The hidden entries the last scan found. Red rows are system files, blue rows directories. Delete deletes the selected entries, the Menu key opens the row menu.</source>
        <translation>Os itens ocultos que a última verificação encontrou. Linhas vermelhas são arquivos do sistema; azuis, pastas. Delete exclui os itens selecionados e a tecla Menu abre o menu da linha.</translation>
    </message>
    <message>
        <source>Drives to scan</source>
        <translation>Unidades a verificar</translation>
    </message>
    <message>
        <source>Select drives to scan; Return starts the scan.</source>
        <translation>Selecione as unidades; Enter inicia a verificação.</translation>
    </message>
    <message>
        <source>Selects every drive in the list.</source>
        <translation>Seleciona todas as unidades da lista.</translation>
    </message>
    <message>
        <source>Leaves files with the system attribute out of the scan.</source>
        <translation>Deixa fora da verificação os arquivos com o atributo de sistema.</translation>
    </message>
    <message>
        <source>Leaves directories out of the scan.</source>
        <translation>Deixa as pastas fora da verificação.</translation>
    </message>
    <message>
        <source>Row menu</source>
        <translation>Menu da linha</translation>
    </message>
    <message>
        <source>Autorun.inf files found</source>
        <translation>Arquivos autorun.inf encontrados</translation>
    </message>
    <message>
        <source>Each file with its size and rating; the square&apos;s colour is its rating.</source>
        <translation>Cada arquivo com o tamanho e a classificação; a cor do quadrado indica a classificação.</translation>
    </message>
    <message>
        <source>Content of the selected autorun.inf</source>
        <translation>Conteúdo do autorun.inf selecionado</translation>
    </message>
    <message>
        <source>Unhide the selected autorun.inf file</source>
        <translation>Reexibir o arquivo autorun.inf selecionado</translation>
    </message>
    <message>
        <source>Delete the selected autorun.inf file</source>
        <translation>Excluir o arquivo autorun.inf selecionado</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Windows Security Center</source>
        <translation>Central de Segurança do Windows</translation>
    </message>
</context>
</TS>
