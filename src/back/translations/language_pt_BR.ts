<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Aumentar</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>&amp;Diminuir</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Selecionar cor</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Matiz:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Saturação:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>Va&amp;lor:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Vermelho:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>V&amp;erde:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>A&amp;zul:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>Canal &amp;alfa:</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>Cores &amp;básicas</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Cores personalizadas</translation>
    </message>
    <message>
        <source>Cursor at %1, %2, color: %3
Press ESC to cancel</source>
        <translation>Cursor em %1, %2, cor: %3
Pressione ESC para cancelar</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>A&amp;dicionar às cores personalizadas</translation>
    </message>
    <message>
        <source>Pick Screen Color</source>
        <translation>Capturar cor da tela</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>What&apos;s This?</source>
        <translation>O que é isto?</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Arquivo não encontrado.
Verifique se o nome do arquivo está correto.</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Meu computador</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renomear</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Mostrar arquivos &amp;ocultos</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Pasta superior</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Modo lista</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Modo detalhado</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Arquivos do tipo:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Pasta:</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Pasta não encontrada.
Verifique se o nome da pasta está correto.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos; está protegido contra gravação.
Deseja excluí-lo mesmo assim?</translation>
    </message>
    <message>
        <source>Are sure you want to delete &apos;%1&apos;?</source>
        <translation>Tem certeza de que deseja excluir &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Não foi possível excluir a pasta.</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Locais recentes</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Localizar pasta</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Mostrar </translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nova pasta</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Escolher</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nome do arquivo:</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Procurar em:</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Criar nova pasta</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos os arquivos (*.*)</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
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
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;lar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>count</name>
    <message>
        <source>Layers</source>
        <translation>Número de camadas</translation>
    </message>
</context>
<context>
    <name>cut</name>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
</context>
<context>
    <name>def</name>
    <message>
        <source>About Quovin 3D Slicer</source>
        <translation>Sobre o Quovin 3D Slicer</translation>
    </message>
    <message>
        <source>Quovin 3D Slicer</source>
        <translation>Quovin 3D Slicer</translation>
    </message>
    <message>
        <source>Connect All</source>
        <translation>Conectar todas</translation>
    </message>
    <message>
        <source>Connect Machine</source>
        <translation>Conectar impressora</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Painel de controle</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Weight Estimation</source>
        <translation>Estimativa de peso</translation>
    </message>
    <message>
        <source>Convert image to stl</source>
        <translation>Converter imagem em STL</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Machine Information</source>
        <translation>Informações da impressora</translation>
    </message>
    <message>
        <source>Model Gallery</source>
        <translation>Galeria de modelos</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Multi-Machine Control</source>
        <translation>Controle de várias impressoras</translation>
    </message>
    <message>
        <source>On Board Preferences</source>
        <translation>Preferências na impressora</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Reset Motherboard Completely</source>
        <translation>Redefinir a placa-mãe por completo</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotação</translation>
    </message>
    <message>
        <source>Save New Profile</source>
        <translation>Salvar novo perfil</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Select a file for loading</source>
        <translation>Selecione um arquivo para carregar</translation>
    </message>
    <message>
        <source>Select type of Machine</source>
        <translation>Selecione o tipo de impressora</translation>
    </message>
    <message>
        <source>Select a path for saving file</source>
        <translation>Selecione onde salvar o arquivo</translation>
    </message>
    <message>
        <source>Select Current Connection</source>
        <translation>Selecionar conexão atual</translation>
    </message>
    <message>
        <source>Slice Information</source>
        <translation>Informações do fatiamento</translation>
    </message>
    <message>
        <source>Supports Options</source>
        <translation>Opções de suportes</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Enviar comentários</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Atualizar firmware</translation>
    </message>
    <message>
        <source>Set View</source>
        <translation>Definir vista</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Novo projeto</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Salvar projeto</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>Carregar arquivo...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salvar como...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Exemplos</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Arquivos recentes</translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation>Limpar arquivos recentes</translation>
    </message>
    <message>
        <source>Clear recent connections</source>
        <translation>Limpar conexões recentes</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Empty Undo-Stack</source>
        <translation>Limpar histórico de desfazer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation>Organizar tudo automaticamente</translation>
    </message>
    <message>
        <source>Align Models</source>
        <translation>Alinhar modelos</translation>
    </message>
    <message>
        <source>Mirror Models</source>
        <translation>Espelhar modelos</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>Espelhar X</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Espelhar Y</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>Espelhar Z</translation>
    </message>
    <message>
        <source>Repair Models</source>
        <translation>Reparar modelos</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Suportes</translation>
    </message>
    <message>
        <source>Wiping Tower</source>
        <translation>Torre de purga</translation>
    </message>
    <message>
        <source>Disconnect All Connection</source>
        <translation>Desconectar todas as conexões</translation>
    </message>
    <message>
        <source>Recent Connections</source>
        <translation>Conexões recentes</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Machine Type</source>
        <translation>Tipo de impressora</translation>
    </message>
    <message>
        <source>Nozzle Size</source>
        <translation>Diâmetro do bico</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspectiva</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>Ortográfica</translation>
    </message>
    <message>
        <source>Home View</source>
        <translation>Vista inicial</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Vista superior</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>Vista inferior</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>Vista esquerda</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>Vista direita</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>Vista frontal</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>Vista traseira</translation>
    </message>
    <message>
        <source>Show Model Outline</source>
        <translation>Mostrar contorno do modelo</translation>
    </message>
    <message>
        <source>Show Model Slice Outline</source>
        <translation>Mostrar contorno de fatia do modelo</translation>
    </message>
    <message>
        <source>Show Steep Overhang</source>
        <translation>Mostrar saliências acentuadas</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Ativar/Desativar</translation>
    </message>
    <message>
        <source>Set Overhang Threshold</source>
        <translation>Definir limite de saliência</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Conteúdo da ajuda</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Fale conosco</translation>
    </message>
    <message>
        <source>Model Sharing</source>
        <translation>Compartilhar modelos</translation>
    </message>
    <message>
        <source>&amp;Homing</source>
        <translation>Ir para a &amp;origem</translation>
    </message>
    <message>
        <source>Homing All</source>
        <translation>Origem de todos os eixos</translation>
    </message>
    <message>
        <source>Homing X</source>
        <translation>Origem X</translation>
    </message>
    <message>
        <source>Homing Y</source>
        <translation>Origem Y</translation>
    </message>
    <message>
        <source>Homing Z</source>
        <translation>Origem Z</translation>
    </message>
    <message>
        <source>Center Selected Models</source>
        <translation>Centralizar modelos selecionados</translation>
    </message>
    <message>
        <source>Delete Selected Models</source>
        <translation>Excluir modelos selecionados</translation>
    </message>
    <message>
        <source>Copy Selected Models</source>
        <translation>Copiar modelos selecionados</translation>
    </message>
    <message>
        <source>Select All Models</source>
        <translation>Selecionar todos os modelos</translation>
    </message>
    <message>
        <source>Choose Right Extruder To Print</source>
        <translation>Imprimir com a extrusora direita</translation>
    </message>
    <message>
        <source>Choose Left Extruder To Print</source>
        <translation>Imprimir com a extrusora esquerda</translation>
    </message>
    <message>
        <source>Clear Platform</source>
        <translation>Limpar mesa</translation>
    </message>
    <message>
        <source>Binding Models</source>
        <translation>Vincular modelos</translation>
    </message>
    <message>
        <source>Unbinding Models</source>
        <translation>Desvincular modelos</translation>
    </message>
    <message>
        <source>Split Model</source>
        <translation>Dividir modelo</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>On Platform</source>
        <translation>Na mesa</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centralizar</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Start Cut</source>
        <translation>Iniciar corte</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Send GCode</source>
        <translation>Enviar G-code</translation>
    </message>
    <message>
        <source>Auto Supports</source>
        <translation>Suportes automáticos</translation>
    </message>
    <message>
        <source>Clear Supports</source>
        <translation>Limpar suportes</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Center X</source>
        <translation>Centralizar X</translation>
    </message>
    <message>
        <source>Center Y</source>
        <translation>Centralizar Y</translation>
    </message>
    <message>
        <source>Center Z</source>
        <translation>Centralizar Z</translation>
    </message>
    <message>
        <source>Make current position zero</source>
        <translation>Definir posição atual como zero</translation>
    </message>
    <message>
        <source>LED Color</source>
        <translation>Cor do LED</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Turn on LED</source>
        <translation>Ligar LED</translation>
    </message>
    <message>
        <source>Turn off LED</source>
        <translation>Desligar LED</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>Reparar modelo</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>Excluir modelo</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Add Brim</source>
        <translation>Adicionar brim</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Salvar configuração</translation>
    </message>
    <message>
        <source>Add Raft</source>
        <translation>Adicionar raft</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Procurar novamente</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Ignorar esta versão</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Start Slicing</source>
        <translation>Iniciar fatiamento</translation>
    </message>
    <message>
        <source>Stop Slicing</source>
        <translation>Parar fatiamento</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Modo normal</translation>
    </message>
    <message>
        <source>Duplicate Mode</source>
        <translation>Modo duplicado</translation>
    </message>
    <message>
        <source>Mirror Mode</source>
        <translation>Modo espelhado</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Polegadas</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pol.</translation>
    </message>
    <message>
        <source>Keep parts in place</source>
        <translation>Manter as partes no lugar</translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation>Tempo de impressão estimado</translation>
    </message>
    <message>
        <source>Estimated Material</source>
        <translation>Material estimado</translation>
    </message>
    <message>
        <source>Estimated Material Right</source>
        <translation>Material estimado à direita</translation>
    </message>
    <message>
        <source>Estimated Material Left</source>
        <translation>Material estimado à esquerda</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Metros</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Ocupada</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Ociosa</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>Pré-aquecendo</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Imprimindo</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausada</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Concluída</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>Indo para a origem</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abortar</translation>
    </message>
    <message>
        <source>Converting image to stl...</source>
        <translation>Convertendo imagem em STL...</translation>
    </message>
    <message>
        <source>Cutting model...</source>
        <translation>Cortando modelo...</translation>
    </message>
    <message>
        <source>Generating support structures...</source>
        <translation>Gerando estruturas de suporte...</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>Carregando arquivo</translation>
    </message>
    <message>
        <source>Clearing motherboard...</source>
        <translation>Limpando a placa-mãe...</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Salvando arquivo</translation>
    </message>
    <message>
        <source>Streaming printing file...</source>
        <translation>Enviando arquivo...</translation>
    </message>
    <message>
        <source>Sending firmware...</source>
        <translation>Enviando firmware...</translation>
    </message>
    <message>
        <source>Slicing model...</source>
        <translation>Fatiando modelo...</translation>
    </message>
    <message>
        <source>Repairing model...</source>
        <translation>Reparando modelo...</translation>
    </message>
    <message>
        <source>Split model...</source>
        <translation>Dividindo modelo...</translation>
    </message>
    <message>
        <source>Select Serial</source>
        <translation>Selecionar porta serial</translation>
    </message>
    <message>
        <source>IP Address (port)</source>
        <translation>Endereço IP (porta)</translation>
    </message>
    <message>
        <source>(Occupied)</source>
        <translation>(Em uso)</translation>
    </message>
    <message>
        <source>Occupied</source>
        <translation>Em uso</translation>
    </message>
    <message>
        <source>Connect Failed</source>
        <translation>Falha na conexão</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>Automatic Scan</source>
        <translation>Busca automática</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Machine Detail</source>
        <translation>Detalhes da impressora</translation>
    </message>
    <message>
        <source>Please wait for get file list.</source>
        <translation>Aguarde enquanto a lista de arquivos é obtida.</translation>
    </message>
    <message>
        <source>File not obtained.</source>
        <translation>Arquivo não obtido.</translation>
    </message>
    <message>
        <source>No machine connected,please connect first!</source>
        <translation>Nenhuma impressora conectada. Conecte uma primeiro!</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>Mover para</translation>
    </message>
    <message>
        <source>Move To Top</source>
        <translation>Mover para o topo</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Excluir grupo</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Renomear grupo</translation>
    </message>
    <message>
        <source>Rename Machine</source>
        <translation>Renomear impressora</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Novo grupo</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Nome do grupo</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorada</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Tipo de material</translation>
    </message>
    <message>
        <source>Material Right</source>
        <translation>Material à direita</translation>
    </message>
    <message>
        <source>Material Left</source>
        <translation>Material à esquerda</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Extrusora</translation>
    </message>
    <message>
        <source>Right Extruder</source>
        <translation>Extrusora direita</translation>
    </message>
    <message>
        <source>Left Extruder</source>
        <translation>Extrusora esquerda</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Raft</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Muro</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>Brim</translation>
    </message>
    <message>
        <source>Slice</source>
        <translation>Fatiar</translation>
    </message>
    <message>
        <source>Slice Profile</source>
        <translation>Perfil de fatiamento</translation>
    </message>
    <message>
        <source>Layer Height Mode</source>
        <translation>Modo de altura da camada</translation>
    </message>
    <message>
        <source>Fixed Layer Height</source>
        <translation>Altura de camada fixa</translation>
    </message>
    <message>
        <source>Variable Layer Height</source>
        <translation>Altura de camada variável</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>Altura da camada</translation>
    </message>
    <message>
        <source>First Layer Height</source>
        <translation>Altura da primeira camada</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Perímetros</translation>
    </message>
    <message>
        <source>Perimeter Shells</source>
        <translation>Número de perímetros</translation>
    </message>
    <message>
        <source>Top Solid Layers</source>
        <translation>Camadas sólidas superiores</translation>
    </message>
    <message>
        <source>Bottom Solid Layers</source>
        <translation>Camadas sólidas inferiores</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Preenchimento</translation>
    </message>
    <message>
        <source>Fill Density</source>
        <translation>Densidade do preenchimento</translation>
    </message>
    <message>
        <source>Fill Pattern</source>
        <translation>Padrão de preenchimento</translation>
    </message>
    <message>
        <source>Combine Infill</source>
        <translation>Combinar preenchimento</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Hexágono</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triângulo</translation>
    </message>
    <message>
        <source>3D Infill</source>
        <translation>Preenchimento 3D</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Maximum shell speed above the support</source>
        <translation>Velocidade máxima do perímetro sobre o suporte</translation>
    </message>
    <message>
        <source>Maximum infill speed above the support</source>
        <translation>Velocidade máxima do preenchimento sobre o suporte</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>Velocidade de impressão</translation>
    </message>
    <message>
        <source>Travel Speed</source>
        <translation>Velocidade de deslocamento</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Mesa</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Automatch</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Sempre ligada</translation>
    </message>
    <message>
        <source>Always Off</source>
        <translation>Sempre desligada</translation>
    </message>
    <message>
        <source>ON (when first layer printed)</source>
        <translation>Ligada (após imprimir a primeira camada)</translation>
    </message>
    <message>
        <source>ON (while printing raft top)</source>
        <translation>Ligada (ao imprimir o topo do raft)</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>Extruder Temperature</source>
        <translation>Temperatura da extrusora</translation>
    </message>
    <message>
        <source>Right Extruder Temperature</source>
        <translation>Temperatura da extrusora direita</translation>
    </message>
    <message>
        <source>Left Extruder Temperature</source>
        <translation>Temperatura da extrusora esquerda</translation>
    </message>
    <message>
        <source>Platform Temperature</source>
        <translation>Temperatura da mesa</translation>
    </message>
    <message>
        <source>Chamber Temperature</source>
        <translation>Temperatura da câmara</translation>
    </message>
    <message>
        <source>Chamber Preheat Time</source>
        <translation>Tempo de pré-aquecimento da câmara</translation>
    </message>
    <message>
        <source>Temperature Control List</source>
        <translation>Lista de controle de temperatura</translation>
    </message>
    <message>
        <source>Control Module</source>
        <translation>Módulo a controlar</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Câmara</translation>
    </message>
    <message>
        <source>Start Layer</source>
        <translation>Camada inicial</translation>
    </message>
    <message>
        <source>End Layer</source>
        <translation>Camada final</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Camada</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>Slow Down First Few Layers</source>
        <translation>Desacelerar as primeiras camadas</translation>
    </message>
    <message>
        <source>First Few Layers Max Speed</source>
        <translation>Velocidade máxima das primeiras camadas</translation>
    </message>
    <message>
        <source>Slow Down For Overhangs</source>
        <translation>Desacelerar em saliências</translation>
    </message>
    <message>
        <source>Enable &quot;Slow Down For Overhangs&quot;</source>
        <translation>Ativar &quot;Desacelerar em saliências&quot;</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;75%</source>
        <translation>Velocidade máxima com saliência &gt;75%</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;50%</source>
        <translation>Velocidade máxima com saliência &gt;50%</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;25%</source>
        <translation>Velocidade máxima com saliência &gt;25%</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;10%</source>
        <translation>Velocidade máxima com saliência &gt;10%</translation>
    </message>
    <message>
        <source>Maximum Speed When Enable Overhang Infill</source>
        <translation>Velocidade máxima com preenchimento em saliência</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Aceleração</translation>
    </message>
    <message>
        <source>Default Acceleration</source>
        <translation>Aceleração padrão</translation>
    </message>
    <message>
        <source>Exterior Shell Acceleration</source>
        <translation>Aceleração do perímetro externo</translation>
    </message>
    <message>
        <source>Interior Shell Acceleration</source>
        <translation>Aceleração dos perímetros internos</translation>
    </message>
    <message>
        <source>Solid Infill Acceleration</source>
        <translation>Aceleração do preenchimento sólido</translation>
    </message>
    <message>
        <source>Sparse Infill Acceleration</source>
        <translation>Aceleração do preenchimento esparso</translation>
    </message>
    <message>
        <source>Travel Acceleration</source>
        <translation>Aceleração de deslocamento</translation>
    </message>
    <message>
        <source>Retract Speed</source>
        <translation>Velocidade de retração</translation>
    </message>
    <message>
        <source>Right Retract Speed</source>
        <translation>Velocidade de retração direita</translation>
    </message>
    <message>
        <source>Left Retract Speed</source>
        <translation>Velocidade de retração esquerda</translation>
    </message>
    <message>
        <source>Extrude Speed</source>
        <translation>Velocidade de recuperação</translation>
    </message>
    <message>
        <source>Right Extrude Speed</source>
        <translation>Velocidade de recuperação direita</translation>
    </message>
    <message>
        <source>Left Extrude Speed</source>
        <translation>Velocidade de recuperação esquerda</translation>
    </message>
    <message>
        <source>Extra Restart Length</source>
        <translation>Comprimento extra ao retomar</translation>
    </message>
    <message>
        <source>Right Extra Restart Length</source>
        <translation>Comprimento extra ao retomar (direita)</translation>
    </message>
    <message>
        <source>Left Extra Restart Length</source>
        <translation>Comprimento extra ao retomar (esquerda)</translation>
    </message>
    <message>
        <source>Retraction While Switch Extruder</source>
        <translation>Retração na troca de extrusora</translation>
    </message>
    <message>
        <source>Infill Density Control</source>
        <translation>Controle de densidade do preenchimento</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidade</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement</source>
        <translation>Reforço de preenchimento em áreas pequenas</translation>
    </message>
    <message>
        <source>Enable Small Area Filling Reinforcement</source>
        <translation>Reforçar preenchimento em áreas pequenas</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Threshold</source>
        <translation>Limite do reforço em áreas pequenas</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Width</source>
        <translation>Largura do reforço em áreas pequenas</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Density</source>
        <translation>Densidade do reforço em áreas pequenas</translation>
    </message>
    <message>
        <source>Angle Between Model</source>
        <translation>Ângulo em relação ao modelo</translation>
    </message>
    <message>
        <source>Cooling Fan Control</source>
        <translation>Controle da ventoinha de resfriamento</translation>
    </message>
    <message>
        <source>Right Cooling Fan Control</source>
        <translation>Controle da ventoinha de resfriamento direita</translation>
    </message>
    <message>
        <source>Left Cooling Fan Control</source>
        <translation>Controle da ventoinha de resfriamento esquerda</translation>
    </message>
    <message>
        <source>Cooling Fan Default Speed</source>
        <translation>Velocidade padrão da ventoinha de resfriamento</translation>
    </message>
    <message>
        <source>Right Cooling Fan Default Speed</source>
        <translation>Velocidade padrão da ventoinha direita</translation>
    </message>
    <message>
        <source>Left Cooling Fan Default Speed</source>
        <translation>Velocidade padrão da ventoinha esquerda</translation>
    </message>
    <message>
        <source>Cooling Fan Control List</source>
        <translation>Lista de controle da ventoinha de resfriamento</translation>
    </message>
    <message>
        <source>Right Cooling Fan Control List</source>
        <translation>Lista de controle da ventoinha direita</translation>
    </message>
    <message>
        <source>Left Cooling Fan Control List</source>
        <translation>Lista de controle da ventoinha esquerda</translation>
    </message>
    <message>
        <source>Back Fan Speed</source>
        <translation>Velocidade da ventoinha traseira</translation>
    </message>
    <message>
        <source>Fan For Model Cooling</source>
        <translation>Ventoinha de resfriamento do modelo</translation>
    </message>
    <message>
        <source>Speed of Model Cooling Fan</source>
        <translation>Velocidade da ventoinha de resfriamento do modelo</translation>
    </message>
    <message>
        <source>Model Cooling Auxiliary Fan Control List</source>
        <translation>Lista de controle da ventoinha auxiliar</translation>
    </message>
    <message>
        <source>Cool Down Inactive Extruder</source>
        <translation>Resfriar a extrusora inativa</translation>
    </message>
    <message>
        <source>Heat up Ahead of Time</source>
        <translation>Pré-aquecer com antecedência</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Trajetória</translation>
    </message>
    <message>
        <source>Ironing</source>
        <translation>Passar a ferro</translation>
    </message>
    <message>
        <source>Enable Ironing</source>
        <translation>Ativar passar a ferro</translation>
    </message>
    <message>
        <source>Fuzzy Skin</source>
        <translation>Superfície difusa</translation>
    </message>
    <message>
        <source>Enable Fuzzy Skin</source>
        <translation>Ativar superfície difusa</translation>
    </message>
    <message>
        <source>Fuzzy Skin Outside Only</source>
        <translation>Superfície difusa só por fora</translation>
    </message>
    <message>
        <source>Fuzzy Skin Thickness</source>
        <translation>Espessura da superfície difusa</translation>
    </message>
    <message>
        <source>Fuzzy Skin Point Dist</source>
        <translation>Distância entre pontos difusos</translation>
    </message>
    <message>
        <source>Linear Advance</source>
        <translation>Avanço linear</translation>
    </message>
    <message>
        <source>K Factor</source>
        <translation>Fator K</translation>
    </message>
    <message>
        <source>Right Extruder K Factor</source>
        <translation>Fator K da extrusora direita</translation>
    </message>
    <message>
        <source>Left Extruder K Factor</source>
        <translation>Fator K da extrusora esquerda</translation>
    </message>
    <message>
        <source>Maximum Flow Rate</source>
        <translation>Vazão máxima</translation>
    </message>
    <message>
        <source>Material Shrinkage Compensation</source>
        <translation>Compensação de contração do material</translation>
    </message>
    <message>
        <source>X Compensation</source>
        <translation>Compensação em X</translation>
    </message>
    <message>
        <source>Y Compensation</source>
        <translation>Compensação em Y</translation>
    </message>
    <message>
        <source>Z Compensation</source>
        <translation>Compensação em Z</translation>
    </message>
    <message>
        <source>Z Offset</source>
        <translation>Deslocamento em Z</translation>
    </message>
    <message>
        <source>Pause At Layers</source>
        <translation>Pausa em camadas</translation>
    </message>
    <message>
        <source>Pause Layers</source>
        <translation>Camadas de pausa</translation>
    </message>
    <message>
        <source>Save As New</source>
        <translation>Salvar como novo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Nome do perfil</translation>
    </message>
    <message>
        <source>Material Name</source>
        <translation>Nome do material</translation>
    </message>
    <message>
        <source>Material Density</source>
        <translation>Densidade do material</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Base Print Speed</source>
        <translation>Velocidade base de impressão</translation>
    </message>
    <message>
        <source>Minimum Speed</source>
        <translation>Velocidade mínima</translation>
    </message>
    <message>
        <source>First Layer Maximum Speed</source>
        <translation>Velocidade máxima da primeira camada</translation>
    </message>
    <message>
        <source>First Layer Maximum Travel Speed</source>
        <translation>Velocidade máxima de deslocamento na primeira camada</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>Retração</translation>
    </message>
    <message>
        <source>Retraction Length</source>
        <translation>Comprimento de retração</translation>
    </message>
    <message>
        <source>Right Extruder Length</source>
        <translation>Comprimento da extrusora direita</translation>
    </message>
    <message>
        <source>Right Extruder Speed</source>
        <translation>Velocidade da extrusora direita</translation>
    </message>
    <message>
        <source>Left Extruder Length</source>
        <translation>Comprimento da extrusora esquerda</translation>
    </message>
    <message>
        <source>Left Extruder Speed</source>
        <translation>Velocidade da extrusora esquerda</translation>
    </message>
    <message>
        <source>Only Retract When Crossing Outline</source>
        <translation>Retrair só ao cruzar o contorno</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Perímetro</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Espessura</translation>
    </message>
    <message>
        <source>Shell Count</source>
        <translation>Número de perímetros</translation>
    </message>
    <message>
        <source>Start Points</source>
        <translation>Pontos de início</translation>
    </message>
    <message>
        <source>closest to specific location</source>
        <translation>mais próximo de um local específico</translation>
    </message>
    <message>
        <source>inner recess point</source>
        <translation>ponto côncavo interno</translation>
    </message>
    <message>
        <source>use random start points</source>
        <translation>usar pontos de início aleatórios</translation>
    </message>
    <message>
        <source>Start Point Acceleration</source>
        <translation>Aceleração no ponto de início</translation>
    </message>
    <message>
        <source>Enable Start Point Acceleration</source>
        <translation>Ativar aceleração no ponto de início</translation>
    </message>
    <message>
        <source>Start Point Acceleration Distance</source>
        <translation>Distância de aceleração no ponto de início</translation>
    </message>
    <message>
        <source>Right Extruder X</source>
        <translation>Extrusora direita X</translation>
    </message>
    <message>
        <source>Right Extruder Y</source>
        <translation>Extrusora direita Y</translation>
    </message>
    <message>
        <source>Left Extruder X</source>
        <translation>Extrusora esquerda X</translation>
    </message>
    <message>
        <source>Left Extruder Y</source>
        <translation>Extrusora esquerda Y</translation>
    </message>
    <message>
        <source>Permit optimize start points</source>
        <translation>Permitir otimizar os pontos de início</translation>
    </message>
    <message>
        <source>Exterior Speed</source>
        <translation>Velocidade externa</translation>
    </message>
    <message>
        <source>Exterior Maximum Speed</source>
        <translation>Velocidade máxima externa</translation>
    </message>
    <message>
        <source>Visible Interior Speed</source>
        <translation>Velocidade interna visível</translation>
    </message>
    <message>
        <source>Visible Interior Max Speed</source>
        <translation>Velocidade máxima interna visível</translation>
    </message>
    <message>
        <source>Invisible Interior Speed</source>
        <translation>Velocidade interna não visível</translation>
    </message>
    <message>
        <source>Invisible Interior Max Speed</source>
        <translation>Velocidade máxima interna não visível</translation>
    </message>
    <message>
        <source>Shell Print Order</source>
        <translation>Ordem de impressão dos perímetros</translation>
    </message>
    <message>
        <source>from inner to outer</source>
        <translation>de dentro para fora</translation>
    </message>
    <message>
        <source>from outer to inner</source>
        <translation>de fora para dentro</translation>
    </message>
    <message>
        <source>anti-overrush deceleration</source>
        <translation>desaceleração antiultrapassagem</translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation>Ângulo inicial</translation>
    </message>
    <message>
        <source>Cross Angle</source>
        <translation>Ângulo de cruzamento</translation>
    </message>
    <message>
        <source>Overlap Perimeter</source>
        <translation>Sobreposição com perímetros</translation>
    </message>
    <message>
        <source>Vase Mode</source>
        <translation>Modo vaso</translation>
    </message>
    <message>
        <source>Solid Speed</source>
        <translation>Velocidade do preenchimento sólido</translation>
    </message>
    <message>
        <source>First Top Solid Layer Speed</source>
        <translation>Velocidade da primeira camada sólida superior</translation>
    </message>
    <message>
        <source>Sparse Speed</source>
        <translation>Velocidade do preenchimento esparso</translation>
    </message>
    <message>
        <source>Maximum Solid Combine</source>
        <translation>Combinação máxima de preenchimento sólido</translation>
    </message>
    <message>
        <source>Maximum Sparse Combine</source>
        <translation>Combinação máxima de preenchimento esparso</translation>
    </message>
    <message>
        <source>Combine Area Threshold</source>
        <translation>Limite de área para combinar</translation>
    </message>
    <message>
        <source>Strength Infill</source>
        <translation>Preenchimento de reforço</translation>
    </message>
    <message>
        <source>Interval Layers</source>
        <translation>Intervalo de camadas</translation>
    </message>
    <message>
        <source>Solid Layers</source>
        <translation>Camadas sólidas</translation>
    </message>
    <message>
        <source>Select Extruder</source>
        <translation>Selecionar extrusora</translation>
    </message>
    <message>
        <source>Space to Model (X/Y)</source>
        <translation>Distância ao modelo (X/Y)</translation>
    </message>
    <message>
        <source>Auto Setup Z Hop</source>
        <translation>Salto em Z automático</translation>
    </message>
    <message>
        <source>Space to Model (Z)</source>
        <translation>Distância ao modelo (Z)</translation>
    </message>
    <message>
        <source>Above Raft Extrusion Ratio</source>
        <translation>Taxa de extrusão sobre o raft</translation>
    </message>
    <message>
        <source>Above Raft Maximum Speed</source>
        <translation>Velocidade máxima sobre o raft</translation>
    </message>
    <message>
        <source>Space to Raft (Z)</source>
        <translation>Distância ao raft (Z)</translation>
    </message>
    <message>
        <source>Path Shape</source>
        <translation>Forma da trajetória</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>Polilinha</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Path Density</source>
        <translation>Densidade da trajetória</translation>
    </message>
    <message>
        <source>Path Space</source>
        <translation>Espaçamento das trajetórias</translation>
    </message>
    <message>
        <source>Path Angle</source>
        <translation>Ângulo da trajetória</translation>
    </message>
    <message>
        <source>Support Thickness</source>
        <translation>Espessura do suporte</translation>
    </message>
    <message>
        <source>Top Solid Density</source>
        <translation>Densidade sólida superior</translation>
    </message>
    <message>
        <source>Horizontal Expansion</source>
        <translation>Expansão horizontal</translation>
    </message>
    <message>
        <source>Print Outline</source>
        <translation>Imprimir contorno</translation>
    </message>
    <message>
        <source>Raft Layers</source>
        <translation>Camadas de raft</translation>
    </message>
    <message>
        <source>Raft Density</source>
        <translation>Densidade do raft</translation>
    </message>
    <message>
        <source>Enable Raft</source>
        <translation>Ativar raft</translation>
    </message>
    <message>
        <source>The desired gap between object</source>
        <translation>Distância desejada ao objeto</translation>
    </message>
    <message>
        <source>Bottom Layer</source>
        <translation>Camada inferior</translation>
    </message>
    <message>
        <source>Middle Layers</source>
        <translation>Camadas intermediárias</translation>
    </message>
    <message>
        <source>Top Layers</source>
        <translation>Camadas superiores</translation>
    </message>
    <message>
        <source>Additions</source>
        <translation>Adicionais</translation>
    </message>
    <message>
        <source>Pre-extrusion</source>
        <translation>Pré-extrusão</translation>
    </message>
    <message>
        <source>Enable Pre-extrusion</source>
        <translation>Ativar pré-extrusão</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margem</translation>
    </message>
    <message>
        <source>Path Length</source>
        <translation>Comprimento da trajetória</translation>
    </message>
    <message>
        <source>Enable Wall</source>
        <translation>Ativar muro</translation>
    </message>
    <message>
        <source>Generate Wall inside holes</source>
        <translation>Gerar muro dentro dos furos</translation>
    </message>
    <message>
        <source>Enable Brim</source>
        <translation>Ativar brim</translation>
    </message>
    <message>
        <source>Fully Enable</source>
        <translation>Ativar sempre</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Enable By Contact Area</source>
        <translation>Ativar pela área de contato</translation>
    </message>
    <message>
        <source>Max Contact Area</source>
        <translation>Área de contato máxima</translation>
    </message>
    <message>
        <source>Brim Layers</source>
        <translation>Camadas de brim</translation>
    </message>
    <message>
        <source>Generate Brim inside holes</source>
        <translation>Gerar brim dentro dos furos</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Resfriamento</translation>
    </message>
    <message>
        <source>Decelerate/Delay For Filament Cooling</source>
        <translation>Desacelerar/aguardar para resfriar o filamento</translation>
    </message>
    <message>
        <source>Deceleration Area Threshold</source>
        <translation>Limite de área para desacelerar</translation>
    </message>
    <message>
        <source>Delay Area Threshold</source>
        <translation>Limite de área para aguardar</translation>
    </message>
    <message>
        <source>Maximum Delay Time</source>
        <translation>Tempo de espera máximo</translation>
    </message>
    <message>
        <source>Back Fan Status</source>
        <translation>Estado da ventoinha traseira</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Ponte</translation>
    </message>
    <message>
        <source>Enable Bridge</source>
        <translation>Ativar ponte</translation>
    </message>
    <message>
        <source>Bridge Area Threshold</source>
        <translation>Limite de área de ponte</translation>
    </message>
    <message>
        <source>Path Width</source>
        <translation>Largura da trajetória</translation>
    </message>
    <message>
        <source>Path Precision</source>
        <translation>Precisão da trajetória</translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation>Taxa de extrusão</translation>
    </message>
    <message>
        <source>First Layer Extrusion Ratio</source>
        <translation>Taxa de extrusão da primeira camada</translation>
    </message>
    <message>
        <source>Dimensional Adjustments</source>
        <translation>Ajustes dimensionais</translation>
    </message>
    <message>
        <source>Enable Adjustments</source>
        <translation>Ativar ajustes</translation>
    </message>
    <message>
        <source>External Compensation</source>
        <translation>Compensação externa</translation>
    </message>
    <message>
        <source>Internal Compensation</source>
        <translation>Compensação interna</translation>
    </message>
    <message>
        <source>Z Hop</source>
        <translation>Salto em Z</translation>
    </message>
    <message>
        <source>Z Hop Mode</source>
        <translation>Modo de salto em Z</translation>
    </message>
    <message>
        <source>Always Enable</source>
        <translation>Sempre ativar</translation>
    </message>
    <message>
        <source>Always Disable</source>
        <translation>Sempre desativar</translation>
    </message>
    <message>
        <source>Enable When Cross Outline</source>
        <translation>Ativar ao cruzar o contorno</translation>
    </message>
    <message>
        <source>Z Hop Height</source>
        <translation>Altura do salto em Z</translation>
    </message>
    <message>
        <source>Z Hop Minimum Distance</source>
        <translation>Distância mínima para salto em Z</translation>
    </message>
    <message>
        <source>Sequential Printing</source>
        <translation>Impressão sequencial</translation>
    </message>
    <message>
        <source>Enable Sequential Printing</source>
        <translation>Ativar impressão sequencial</translation>
    </message>
    <message>
        <source>Nozzle Margin X</source>
        <translation>Margem do bico X</translation>
    </message>
    <message>
        <source>Nozzle Margin Y</source>
        <translation>Margem do bico Y</translation>
    </message>
    <message>
        <source>Right Nozzle Margin X</source>
        <translation>Margem do bico direito X</translation>
    </message>
    <message>
        <source>Right Nozzle Margin Y</source>
        <translation>Margem do bico direito Y</translation>
    </message>
    <message>
        <source>Left Nozzle Margin X</source>
        <translation>Margem do bico esquerdo X</translation>
    </message>
    <message>
        <source>Left Nozzle Margin Y</source>
        <translation>Margem do bico esquerdo Y</translation>
    </message>
    <message>
        <source>Gantry Height</source>
        <translation>Altura do pórtico</translation>
    </message>
    <message>
        <source>Machine Name</source>
        <translation>Nome da impressora</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versão do firmware</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message>
        <source>Machine Size</source>
        <translation>Tamanho da impressora</translation>
    </message>
    <message>
        <source>Extruder Count</source>
        <translation>Número de extrusoras</translation>
    </message>
    <message>
        <source>Jog Controls</source>
        <translation>Controle de movimento</translation>
    </message>
    <message>
        <source>Jog Mode</source>
        <translation>Modo de movimento</translation>
    </message>
    <message>
        <source>Continuous Jog</source>
        <translation>Movimento contínuo</translation>
    </message>
    <message>
        <source>X Right</source>
        <translation>X direita</translation>
    </message>
    <message>
        <source>X Left</source>
        <translation>X esquerda</translation>
    </message>
    <message>
        <source>X/Y Speed</source>
        <translation>Velocidade X/Y</translation>
    </message>
    <message>
        <source>Z Speed</source>
        <translation>Velocidade Z</translation>
    </message>
    <message>
        <source>Limit Switch</source>
        <translation>Chaves de fim de curso</translation>
    </message>
    <message>
        <source>X Maximum Switch</source>
        <translation>Fim de curso X máx.</translation>
    </message>
    <message>
        <source>Y Maximum Switch</source>
        <translation>Fim de curso Y máx.</translation>
    </message>
    <message>
        <source>Z Maximum Switch</source>
        <translation>Fim de curso Z máx.</translation>
    </message>
    <message>
        <source>Z Minimum Switch</source>
        <translation>Fim de curso Z mín.</translation>
    </message>
    <message>
        <source>Filament Detect</source>
        <translation>Detecção de filamento</translation>
    </message>
    <message>
        <source>Filament Status</source>
        <translation>Estado do filamento</translation>
    </message>
    <message>
        <source>Filament Loaded</source>
        <translation>Filamento carregado</translation>
    </message>
    <message>
        <source>Filament Unoaded</source>
        <translation>Filamento descarregado</translation>
    </message>
    <message>
        <source>Triggered</source>
        <translation>Acionado</translation>
    </message>
    <message>
        <source>Not Triggered</source>
        <translation>Não acionado</translation>
    </message>
    <message>
        <source>Stepper Motor Controls</source>
        <translation>Controle dos motores de passo</translation>
    </message>
    <message>
        <source>Servo Controls</source>
        <translation>Controle do servo</translation>
    </message>
    <message>
        <source>Extruder Controls</source>
        <translation>Controle da extrusora</translation>
    </message>
    <message>
        <source>Motor Speed (RPM)</source>
        <translation>Velocidade do motor (RPM)</translation>
    </message>
    <message>
        <source>Extrude Duration</source>
        <translation>Duração da extrusão</translation>
    </message>
    <message>
        <source>Motor Controls</source>
        <translation>Controle dos motores</translation>
    </message>
    <message>
        <source>Temperature Controls</source>
        <translation>Controle de temperatura</translation>
    </message>
    <message>
        <source>Temperature Plot</source>
        <translation>Gráfico de temperatura</translation>
    </message>
    <message>
        <source>When Extruder and Platform are both need to heat up, Extruder will NOT heat up until Platform reach the given temperature.</source>
        <translation>Quando a extrusora e a mesa precisam aquecer ao mesmo tempo, a extrusora NÃO aquecerá até que a mesa atinja a temperatura definida.</translation>
    </message>
    <message>
        <source>Supports Type</source>
        <translation>Tipo de suporte</translation>
    </message>
    <message>
        <source>Treelike</source>
        <translation>Em árvore</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Em linhas</translation>
    </message>
    <message>
        <source>Overhang Threshold</source>
        <translation>Limite de saliência</translation>
    </message>
    <message>
        <source>Post Diameter</source>
        <translation>Diâmetro do poste</translation>
    </message>
    <message>
        <source>Base Diameter</source>
        <translation>Diâmetro da base</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>Altura da base</translation>
    </message>
    <message>
        <source>Pillar Size</source>
        <translation>Tamanho do pilar</translation>
    </message>
    <message>
        <source>Touch Platform Only</source>
        <translation>Só a partir da mesa</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Base Size</source>
        <translation>Tamanho da base</translation>
    </message>
    <message>
        <source>Shell Thickness</source>
        <translation>Espessura dos perímetros</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamanho da fonte</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequena</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Color Theme</source>
        <translation>Tema de cores</translation>
    </message>
    <message>
        <source>Light Theme</source>
        <translation>Tema claro</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>Tema escuro</translation>
    </message>
    <message>
        <source>Auto layout newly-imported model</source>
        <translation>Organizar automaticamente os modelos importados</translation>
    </message>
    <message>
        <source>Preferred Extruder</source>
        <translation>Extrusora preferida</translation>
    </message>
    <message>
        <source>Check for Updates after start up</source>
        <translation>Verificar atualizações ao iniciar</translation>
    </message>
    <message>
        <source>Basic Mode</source>
        <translation>Modo básico</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Modo avançado</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Select model from the gallery:</source>
        <translation>Selecione um modelo da galeria:</translation>
    </message>
    <message>
        <source>The model library is empty, please click &quot;Add&quot; button to add a model.</source>
        <translation>A biblioteca de modelos está vazia. Clique no botão &quot;Adicionar&quot; para adicionar um modelo.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Carregando</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Add To Platform</source>
        <translation>Adicionar à mesa</translation>
    </message>
    <message>
        <source>Select a model for adding</source>
        <translation>Selecione um modelo para adicionar</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Esfera</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Tubo</translation>
    </message>
    <message>
        <source>Canister</source>
        <translation>Lata</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Luminária</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Carimbo</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Darker is thicker</source>
        <translation>Mais escuro é mais grosso</translation>
    </message>
    <message>
        <source>Lighter is thicker</source>
        <translation>Mais claro é mais grosso</translation>
    </message>
    <message>
        <source>Equatorial Diameter</source>
        <translation>Diâmetro equatorial</translation>
    </message>
    <message>
        <source>Base Thickness</source>
        <translation>Espessura da base</translation>
    </message>
    <message>
        <source>Maximum Thickness</source>
        <translation>Espessura máxima</translation>
    </message>
    <message>
        <source>Pattern Thickness</source>
        <translation>Espessura do relevo</translation>
    </message>
    <message>
        <source>Top Solid Thickness</source>
        <translation>Espessura sólida superior</translation>
    </message>
    <message>
        <source>Bottom Solid Thickness</source>
        <translation>Espessura sólida inferior</translation>
    </message>
    <message>
        <source>Width (X)</source>
        <translation>Largura (X)</translation>
    </message>
    <message>
        <source>Depth (Y)</source>
        <translation>Profundidade (Y)</translation>
    </message>
    <message>
        <source>Height (Z)</source>
        <translation>Altura (Z)</translation>
    </message>
    <message>
        <source>Top Diameter</source>
        <translation>Diâmetro superior</translation>
    </message>
    <message>
        <source>Bottom Diameter</source>
        <translation>Diâmetro inferior</translation>
    </message>
    <message>
        <source>Enable Ellipsoid</source>
        <translation>Ativar elipsoide</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>bits</translation>
    </message>
    <message>
        <source>Quovin 3D Slicer is a product of Quovin 3D. All rights reserved.</source>
        <translation>Quovin 3D Slicer é um produto da Quovin 3D. Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>Change Logs</source>
        <translation>Registro de alterações</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Sugestão</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Feedback Content</source>
        <translation>Conteúdo do comentário</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Anexos</translation>
    </message>
    <message>
        <source>Send log files</source>
        <translation>Enviar arquivos de log</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>Seu e-mail</translation>
    </message>
    <message>
        <source>Choose attached files</source>
        <translation>Escolher arquivos anexos</translation>
    </message>
    <message>
        <source>Sending feedback now...</source>
        <translation>Enviando comentário...</translation>
    </message>
    <message>
        <source>Checking network connection...</source>
        <translation>Verificando a conexão de rede...</translation>
    </message>
    <message>
        <source>Extruder Distance</source>
        <translation>Distância entre extrusoras</translation>
    </message>
    <message>
        <source>Machine Name (32 Bytes)</source>
        <translation>Nome da impressora (32 bytes)</translation>
    </message>
    <message>
        <source>Please update the firmware to the latest version on the printer, otherwise the machine name modification may fail.</source>
        <translation>Atualize o firmware da impressora para a versão mais recente; caso contrário, a alteração do nome pode falhar.</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Estrutura</translation>
    </message>
    <message>
        <source>Only Current Layer</source>
        <translation>Só a camada atual</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Camadas</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Passos</translation>
    </message>
    <message>
        <source>Solid Fill</source>
        <translation>Preenchimento sólido</translation>
    </message>
    <message>
        <source>Inner Shell</source>
        <translation>Perímetro interno</translation>
    </message>
    <message>
        <source>Outer Shell</source>
        <translation>Perímetro externo</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Deslocamento</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>Fechar prévia</translation>
    </message>
    <message>
        <source>Slice Preview</source>
        <translation>Pré-visualização do fatiamento</translation>
    </message>
    <message>
        <source>Local Save</source>
        <translation>Salvamento local</translation>
    </message>
    <message>
        <source>Save To Local</source>
        <translation>Salvar localmente</translation>
    </message>
    <message>
        <source>Send To Printer</source>
        <translation>Enviar para a impressora</translation>
    </message>
    <message>
        <source>Slice File Name</source>
        <translation>Nome do arquivo fatiado</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>Verificando atualizações...</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Não mostrar esta mensagem novamente</translation>
    </message>
    <message>
        <source>Gcode Filename</source>
        <translation>Nome do arquivo G-code</translation>
    </message>
    <message>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation>Nenhum modelo selecionado. Selecione um modelo para editá-lo.</translation>
    </message>
    <message>
        <source>The current connection has been disconnected. Please re-select the current connection.</source>
        <translation>A conexão atual foi perdida. Selecione a conexão atual novamente.</translation>
    </message>
    <message>
        <source>Select Firmware</source>
        <translation>Selecionar firmware</translation>
    </message>
    <message>
        <source>Please select the machine type first.</source>
        <translation>Selecione primeiro o tipo de impressora.</translation>
    </message>
    <message>
        <source>Surface to Platform</source>
        <translation>Superfície na mesa</translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation>Espaço entre modelos</translation>
    </message>
    <message>
        <source>Uniform Scaling</source>
        <translation>Escala uniforme</translation>
    </message>
    <message>
        <source>Base Information</source>
        <translation>Informações básicas</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>File Memory List</source>
        <translation>Arquivos armazenados</translation>
    </message>
    <message>
        <source>The current camera is off</source>
        <translation>A câmera está desligada</translation>
    </message>
    <message>
        <source>Abnormal connection of camera 
 unable to display </source>
        <translation>Conexão anormal da câmera 
 não é possível exibir </translation>
    </message>
    <message>
        <source>Duplicate Count</source>
        <translation>Número de cópias</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Current Print Layer</source>
        <translation>Camada de impressão atual</translation>
    </message>
    <message>
        <source>Something went wrong during generating supports!</source>
        <translation>Ocorreu um erro ao gerar os suportes!</translation>
    </message>
    <message>
        <source>An error occurred while accessing the server.</source>
        <translation>Ocorreu um erro ao acessar o servidor.</translation>
    </message>
    <message>
        <source>Brims of models will overlap. Please make space between models bigger.</source>
        <translation>Os brims dos modelos vão se sobrepor. Aumente o espaço entre os modelos.</translation>
    </message>
    <message>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation>Depois de limpar, não será possível desfazer nem refazer as etapas anteriores. Tem certeza de que deseja limpar o histórico de desfazer?</translation>
    </message>
    <message>
        <source>Do you want to abort printing?</source>
        <translation>Deseja abortar a impressão?</translation>
    </message>
    <message>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation>Um arquivo está sendo salvo. Deseja abortar a tarefa?</translation>
    </message>
    <message>
        <source>Printing file is sending, do you want to abort?</source>
        <translation>O arquivo de impressão está sendo enviado. Deseja abortar?</translation>
    </message>
    <message>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation>O fatiamento está em andamento. Deseja abortar a tarefa?</translation>
    </message>
    <message>
        <source>The dual extruder wiping tower cannot print correctly on the single extruder printer, do you want to delete wiping tower?</source>
        <translation>A torre de purga para extrusora dupla não pode ser impressa corretamente em uma impressora de extrusora única. Deseja excluir a torre de purga?</translation>
    </message>
    <message>
        <source>The dual extruder wiping tower cannot print correctly under the Mirror or Duplicate mode, do you want to delete wiping tower?</source>
        <translation>A torre de purga para extrusora dupla não pode ser impressa corretamente no modo espelhado ou duplicado. Deseja excluir a torre de purga?</translation>
    </message>
    <message>
        <source>Do you want to delete selected group?</source>
        <translation>Deseja excluir o grupo selecionado?</translation>
    </message>
    <message>
        <source>Tips:When deleting the group, all the machines in the group will also be deleted!</source>
        <translation>Dica: ao excluir o grupo, todas as impressoras do grupo também serão excluídas!</translation>
    </message>
    <message>
        <source>Warning: Running your extruder at a high temperature for a long time may damage the extruder (Over %1). Is it continuing to slice?</source>
        <translation>Aviso: usar a extrusora em alta temperatura (acima de %1) por muito tempo pode danificá-la. Deseja continuar o fatiamento?</translation>
    </message>
    <message>
        <source>NOW extruder temperature is over %1 please make sure that the nozzle of printer is specific high-temperature nozzle; Otherwise it will cause damage to the 3D Printer. Is it continuing to slice?</source>
        <translation>A temperatura da extrusora agora está acima de %1. Verifique se a impressora tem um bico especial para altas temperaturas; caso contrário, a impressora 3D pode ser danificada. Deseja continuar o fatiamento?</translation>
    </message>
    <message>
        <source>The wiping tower number is be setted 2, but there is only one wiping tower added. Continuously slice for two extruders by using one wipper tower?</source>
        <translation>O número de torres de purga está definido como 2, mas só uma torre foi adicionada. Deseja fatiar para duas extrusoras usando uma única torre de purga?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation>O arquivo %1 já existe. Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Auto Supports will delete current supports, sure to continue?</source>
        <translation>Suportes automáticos excluirá os suportes atuais. Deseja continuar?</translation>
    </message>
    <message>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation>Tem certeza de que deseja remover o perfil &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>If the model with treelike support is saved in %1 file, Quovin 3D Slicer will not able to distinguish between the original model and the support after being reloaded, which will eventually influence the printing quality. Are you sure you would do that?</source>
        <translation>Se o modelo com suporte em árvore for salvo em um arquivo %1, o Quovin 3D Slicer não conseguirá distinguir o modelo original do suporte ao recarregá-lo, o que afetará a qualidade da impressão. Tem certeza de que deseja fazer isso?</translation>
    </message>
    <message>
        <source>If the model with linear supports is saved as %1 format, the part will be saved without the supports. Are you sure you would do that?</source>
        <translation>Se o modelo com suportes em linhas for salvo no formato %1, a peça será salva sem os suportes. Tem certeza de que deseja fazer isso?</translation>
    </message>
    <message>
        <source>Please make sure there is a &quot;sys&quot; folder in the root directory in SD card when updating the firmware.</source>
        <translation>Ao atualizar o firmware, verifique se há uma pasta &quot;sys&quot; na raiz do cartão SD.</translation>
    </message>
    <message>
        <source>Upgrading firmware might interrupt the printer&apos;s task, ensure your printer is in an idle state.</source>
        <translation>A atualização do firmware pode interromper a tarefa da impressora. Verifique se a impressora está ociosa.</translation>
    </message>
    <message>
        <source>Clearing motherboard might interrupt the printer&apos;s task, ensure your printer is in an idle state.</source>
        <translation>A limpeza da placa-mãe pode interromper a tarefa da impressora. Verifique se a impressora está ociosa.</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>Erro de rede!</translation>
    </message>
    <message>
        <source>Connect failed!</source>
        <translation>Falha na conexão!</translation>
    </message>
    <message>
        <source>Convert image to stl failed!</source>
        <translation>Falha ao converter a imagem em STL!</translation>
    </message>
    <message>
        <source>Something went wrong during Cutting model!</source>
        <translation>Ocorreu um erro ao cortar o modelo!</translation>
    </message>
    <message>
        <source>The device is not available, please check.</source>
        <translation>O dispositivo não está disponível. Verifique-o.</translation>
    </message>
    <message>
        <source>The extruder will collide with models when printing one at a time. Please make space between models bigger.</source>
        <translation>A extrusora vai colidir com os modelos ao imprimir um de cada vez. Aumente o espaço entre os modelos.</translation>
    </message>
    <message>
        <source>A new version of the firmware has been downloaded, you can upgrade it now.</source>
        <translation>Uma nova versão do firmware foi baixada. Você já pode atualizar.</translation>
    </message>
    <message>
        <source>Firmware has been uploaded, reboot your printer to complete the update.</source>
        <translation>O firmware foi enviado. Reinicie a impressora para concluir a atualização.</translation>
    </message>
    <message>
        <source>Firmware has successfully uploaded to the printer. Please follow the directions on the printer&apos;s display to complete the upgrade.</source>
        <translation>O firmware foi enviado à impressora com sucesso. Siga as instruções na tela da impressora para concluir a atualização.</translation>
    </message>
    <message>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation>O arquivo de impressão está fora da área de impressão; a impressora não pode imprimi-lo. </translation>
    </message>
    <message>
        <source>The gantry will collide with models when printing one at a time. Please lower the models.</source>
        <translation>O pórtico vai colidir com os modelos ao imprimir um de cada vez. Diminua a altura dos modelos.</translation>
    </message>
    <message>
        <source>A group with this name already exists.</source>
        <translation>Já existe um grupo com este nome.</translation>
    </message>
    <message>
        <source>Profile import failed.</source>
        <translation>Falha ao importar o perfil.</translation>
    </message>
    <message>
        <source>Profile import completed.</source>
        <translation>Importação do perfil concluída.</translation>
    </message>
    <message>
        <source>Invalid group name entered.</source>
        <translation>O nome de grupo informado é inválido.</translation>
    </message>
    <message>
        <source>Invalid profile name entered.</source>
        <translation>O nome de perfil informado é inválido.</translation>
    </message>
    <message>
        <source>The setting of current layer repeats.</source>
        <translation>A configuração da camada atual está repetida.</translation>
    </message>
    <message>
        <source>The current layer data has been set.</source>
        <translation>Os dados da camada atual foram definidos.</translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation>Falha ao carregar o arquivo</translation>
    </message>
    <message>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC or STEP or STP.</source>
        <translation>Não é possível abrir vários arquivos de uma vez, exceto arquivos do tipo STL, OBJ, 3MF, SLC, STEP ou STP.</translation>
    </message>
    <message>
        <source>This machine is already connected.</source>
        <translation>Esta impressora já está conectada.</translation>
    </message>
    <message>
        <source>Machine is busy, pending...</source>
        <translation>A impressora está ocupada, aguardando...</translation>
    </message>
    <message>
        <source>This machine has been occupied.</source>
        <translation>Esta impressora já está em uso.</translation>
    </message>
    <message>
        <source>Machine name can not be blank.</source>
        <translation>O nome da impressora não pode ficar em branco.</translation>
    </message>
    <message>
        <source>The max number of group is 8.</source>
        <translation>O número máximo de grupos é 8.</translation>
    </message>
    <message>
        <source>Errors has occured to the model. You can</source>
        <translation>O modelo contém erros. Você pode:</translation>
    </message>
    <message>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation>Este modelo está fora da mesa. Deseja colocá-lo na mesa?</translation>
    </message>
    <message>
        <source>X-axis print range is %1mm when printing with two extruders.</source>
        <translation>A área de impressão no eixo X é de %1mm ao imprimir com duas extrusoras.</translation>
    </message>
    <message>
        <source>Continue to slice or not when the model is out of the print range after enabling any of these functions (Raft, Support Horizontal Expansion, Fuzzy Skin, External Compensation, Material Shrinkage Compensation, Z Compensation or Z Hop)?</source>
        <translation>Com alguma destas funções ativada (Raft, Expansão horizontal do suporte, Superfície difusa, Compensação externa, Compensação de contração do material, Compensação em Z ou Salto em Z), o modelo fica fora da área de impressão. Deseja fatiar mesmo assim?</translation>
    </message>
    <message>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation>Há modelos fora da mesa. Deseja continuar o fatiamento?</translation>
    </message>
    <message>
        <source>The model has been repaired.</source>
        <translation>O modelo foi reparado.</translation>
    </message>
    <message>
        <source>The Wiping Tower is off the platform, do you want to continue slicing?</source>
        <translation>A torre de purga está fora da mesa. Deseja continuar o fatiamento?</translation>
    </message>
    <message>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation>Nenhum plano de corte disponível. Primeiro desenhe um plano com o mouse e depois use a função Cortar.</translation>
    </message>
    <message>
        <source>No firmware available.</source>
        <translation>Nenhum firmware disponível.</translation>
    </message>
    <message>
        <source>No machine available.</source>
        <translation>Nenhuma impressora disponível.</translation>
    </message>
    <message>
        <source>No machine available, please connect %1 with USB before use &quot;Update Firmware&quot; function.</source>
        <translation>Nenhuma impressora disponível. Conecte a %1 via USB antes de usar a função &quot;Atualizar firmware&quot;.</translation>
    </message>
    <message>
        <source>Printing one at a time does not support to use both extruders.</source>
        <translation>A impressão um de cada vez não permite usar as duas extrusoras.</translation>
    </message>
    <message>
        <source>Printing one at a time does not support to pause at heights.</source>
        <translation>A impressão um de cada vez não permite pausas por altura.</translation>
    </message>
    <message>
        <source>Printing one at a time does not support Wiping Tower.</source>
        <translation>A impressão um de cada vez não permite a torre de purga.</translation>
    </message>
    <message>
        <source>Printing one at a time does not support Wall.</source>
        <translation>A impressão um de cada vez não permite o muro.</translation>
    </message>
    <message>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation>O arquivo está faltando ou não foi encontrado nenhum aplicativo para abrir o arquivo %1.</translation>
    </message>
    <message>
        <source>Open image failed!</source>
        <translation>Falha ao abrir a imagem!</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>Memória insuficiente!</translation>
    </message>
    <message>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation>Memória insuficiente! Tente liberar memória clicando em [Editar]--[Limpar histórico de desfazer].</translation>
    </message>
    <message>
        <source>Pre-extrusions of models will overlap. Please make space between models bigger.</source>
        <translation>As pré-extrusões dos modelos vão se sobrepor. Aumente o espaço entre os modelos.</translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Já existe um perfil com este nome.</translation>
    </message>
    <message>
        <source>Raft is suggested to add when printing under mirror/duplicate mode to guarantee the success rate. Would you like to add a Raft?</source>
        <translation>Recomenda-se adicionar um raft ao imprimir no modo espelhado/duplicado para garantir o sucesso da impressão. Deseja adicionar um raft?</translation>
    </message>
    <message>
        <source>A Raft or Brim is suggested for fixing Treelike Supports onto the plate. Would you like to add a Raft or Brim?</source>
        <translation>Recomenda-se um raft ou brim para fixar os suportes em árvore na mesa. Deseja adicionar um raft ou brim?</translation>
    </message>
    <message>
        <source>A Raft or Brim is suggested for fixing Walls onto the plate. Would you like to add a Raft or Brim ?</source>
        <translation>Recomenda-se um raft ou brim para fixar os muros na mesa. Deseja adicionar um raft ou brim?</translation>
    </message>
    <message>
        <source>Add wall or not? Suggest that add wall to scrape oozing from idle extruder in dual extrusion printing.</source>
        <translation>Adicionar um muro? Na impressão com extrusora dupla, recomenda-se adicionar um muro para limpar o material que escorre da extrusora inativa.</translation>
    </message>
    <message>
        <source>Dual-extrusion models will not print correctly on a single-extruder printer. Convert to print with a single extruder?</source>
        <translation>Modelos de extrusão dupla não serão impressos corretamente em uma impressora de extrusora única. Deseja convertê-los para imprimir com uma única extrusora?</translation>
    </message>
    <message>
        <source>This printer cannot support dual extruder working independently, convert to print with a single extruder?</source>
        <translation>Esta impressora não permite que as duas extrusoras trabalhem de forma independente. Deseja converter para imprimir com uma única extrusora?</translation>
    </message>
    <message>
        <source>Different types of supports cannot exist at the same time, do you want to delete existing supports then change supports type?</source>
        <translation>Não podem existir tipos diferentes de suporte ao mesmo tempo. Deseja excluir os suportes existentes e mudar o tipo de suporte?</translation>
    </message>
    <message>
        <source>Save changes to this file before closing?</source>
        <translation>Deseja salvar as alterações neste arquivo antes de fechar?</translation>
    </message>
    <message>
        <source>Rafts of models will overlap. Please make space between models bigger.</source>
        <translation>Os rafts dos modelos vão se sobrepor. Aumente o espaço entre os modelos.</translation>
    </message>
    <message>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation>Falha ao remover o arquivo %1. Tente novamente com outro nome de arquivo.</translation>
    </message>
    <message>
        <source>Something went wrong during repairing model!</source>
        <translation>Ocorreu um erro ao reparar o modelo!</translation>
    </message>
    <message>
        <source>Error occurred when clearing motherboard!</source>
        <translation>Ocorreu um erro ao limpar a placa-mãe!</translation>
    </message>
    <message>
        <source>Clear motherboard completed.</source>
        <translation>Limpeza da placa-mãe concluída.</translation>
    </message>
    <message>
        <source>Save file failed</source>
        <translation>Falha ao salvar o arquivo</translation>
    </message>
    <message>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation>O nome de %1 atinge o limite de 36 bytes. Encurte o nome e recarregue o arquivo antes de imprimir.</translation>
    </message>
    <message>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation>O nome do arquivo passa de 36 bytes, o limite para envio à impressora 3D por USB ou Wi-Fi. Deseja encurtá-lo para %1?</translation>
    </message>
    <message>
        <source>Something went wrong during sending firmware!</source>
        <translation>Ocorreu um erro ao enviar o firmware!</translation>
    </message>
    <message>
        <source>Something went wrong during sending printing file!</source>
        <translation>Ocorreu um erro ao enviar o arquivo de impressão!</translation>
    </message>
    <message>
        <source>Something went wrong during slicing!</source>
        <translation>Ocorreu um erro durante o fatiamento!</translation>
    </message>
    <message>
        <source>You are running the latest version of Quovin 3D Slicer.</source>
        <translation>Você está usando a versão mais recente do Quovin 3D Slicer.</translation>
    </message>
    <message>
        <source>A new version of Quovin 3D Slicer is available, would you like to download?</source>
        <translation>Uma nova versão do Quovin 3D Slicer está disponível. Deseja baixá-la?</translation>
    </message>
    <message>
        <source>The value of start layer need smaller than end layer.</source>
        <translation>A camada inicial precisa ser menor que a camada final.</translation>
    </message>
    <message>
        <source>Quovin 3D Slicer 3.24.0 stop support Quovin 3D Varrow, please download the latest DLP Slicing Software at www.quovin3d.example.</source>
        <translation>O Quovin 3D Slicer 3.24.0 deixou de oferecer suporte ao Quovin 3D Varrow. Baixe o software de fatiamento DLP mais recente em www.quovin3d.example.</translation>
    </message>
    <message>
        <source>Supports being out of the printing range after horizontal extension, continue slicing or not?</source>
        <translation>Os suportes ficam fora da área de impressão após a expansão horizontal. Deseja continuar o fatiamento?</translation>
    </message>
    <message>
        <source>Last task is in progress, pending...</source>
        <translation>A tarefa anterior está em andamento, aguardando...</translation>
    </message>
    <message>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation>O cartão TF da impressora está sem espaço.</translation>
    </message>
    <message>
        <source>The thickness of top/bottom layer is too thin to print well (%1mm/%2mm), do you want to slice?</source>
        <translation>A camada superior/inferior é fina demais para imprimir bem (%1mm/%2mm). Deseja fatiar?</translation>
    </message>
    <message>
        <source>Update firmware task is in progress, pending...</source>
        <translation>A atualização do firmware está em andamento, aguardando...</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>Erro desconhecido!</translation>
    </message>
    <message>
        <source>Dual-extrusion gcode can&apos;t print on a single-extruder printer.</source>
        <translation>G-code de extrusão dupla não pode ser impresso em uma impressora de extrusora única.</translation>
    </message>
    <message>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation>A placa de vídeo só oferece suporte a versões antigas do OpenGL. Recomenda-se atualizar o driver para que ofereça suporte ao OpenGL 2.1 ou superior.</translation>
    </message>
    <message>
        <source>This printer cannot support dual extruder working independently, being unable to print this gcode.</source>
        <translation>Esta impressora não permite que as duas extrusoras trabalhem de forma independente e não pode imprimir este G-code.</translation>
    </message>
    <message>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation>Modelos com suportes não permitem a função Superfície na mesa.</translation>
    </message>
    <message>
        <source>All connections need to be disconnected first before updating the firmware. Do you want to disconnect all connections?</source>
        <translation>Antes de atualizar o firmware, é preciso desconectar todas as conexões. Deseja desconectar todas?</translation>
    </message>
    <message>
        <source>Use support in printing Vase models, may lead to printing failure because of the possible dangling internal support, continue to slice?</source>
        <translation>Usar suporte ao imprimir modelos no modo vaso pode causar falhas na impressão por causa de suportes internos soltos. Deseja continuar o fatiamento?</translation>
    </message>
    <message>
        <source>The filename is too long to show on %1 (30 bytes), shorten the name to &quot;%2&quot;?</source>
        <translation>O nome do arquivo é longo demais para ser exibido em %1 (30 bytes). Deseja encurtá-lo para &quot;%2&quot;?</translation>
    </message>
    <message>
        <source>Are you sure to stop printing?</source>
        <translation>Tem certeza de que deseja parar a impressão?</translation>
    </message>
    <message>
        <source>Please upgrade to the High Speed suite and firmware version 3.0.</source>
        <translation>Atualize para o pacote High Speed e para a versão de firmware 3.0.</translation>
    </message>
    <message>
        <source>Model cannot be split.</source>
        <translation>O modelo não pode ser dividido.</translation>
    </message>
    <message>
        <source>Feedback title can not be blank.</source>
        <translation>O título do comentário não pode ficar em branco.</translation>
    </message>
    <message>
        <source>Feedback content can not be blank.</source>
        <translation>O conteúdo do comentário não pode ficar em branco.</translation>
    </message>
    <message>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation>O título do comentário é longo demais; o limite é de %1 bytes.</translation>
    </message>
    <message>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation>O conteúdo do comentário é longo demais; o limite é de %1 bytes.</translation>
    </message>
    <message>
        <source>Can not attach more than %1 file.</source>
        <translation>Não é possível anexar mais de %1 arquivos.</translation>
    </message>
    <message>
        <source>Size of attached file can not exceed %1M.</source>
        <translation>O tamanho do arquivo anexo não pode passar de %1M.</translation>
    </message>
    <message>
        <source>Errors occurred while sending feedback.</source>
        <translation>Ocorreram erros ao enviar o comentário.</translation>
    </message>
    <message>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation>Obrigado pela sua valiosa sugestão. Faremos melhorias com base nela.</translation>
    </message>
    <message>
        <source>Are you sure to terminate sending feedback?</source>
        <translation>Tem certeza de que deseja interromper o envio do comentário?</translation>
    </message>
    <message>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Você pode mudar o tipo de impressora na barra de menus, em [Imprimir]-&gt;[Tipo de impressora].</translation>
    </message>
    <message>
        <source>Double click surface to touch build platform.</source>
        <translation>Clique duas vezes em uma superfície para apoiá-la na mesa.</translation>
    </message>
    <message>
        <source>Two ranges of the per-layer setting &quot;%1&quot; share a layer. Please correct them before slicing.</source>
        <translation>Dois intervalos da configuração por camada &quot;%1&quot; compartilham uma camada. Corrija-os antes de fatiar.</translation>
    </message>
    <message>
        <source>Some of the file could not be read and was left out: %1 faces whose points are not numbers or lie out of range, and %2 lines that could not be read.</source>
        <translation>Não foi possível ler parte do arquivo, que foi deixada de fora. Faces com pontos não numéricos ou fora do intervalo: %1. Linhas ilegíveis: %2.</translation>
    </message>
    <message>
        <source>Built-in slicing profiles could not be loaded; the slicing dialogs offer only those that could:</source>
        <translation>Não foi possível carregar os perfis de fatiamento integrados; as caixas de diálogo de fatiamento oferecem apenas os que puderam ser carregados:</translation>
    </message>
    <message>
        <source>Disconnecting, please wait...</source>
        <translation>Desconectando, aguarde...</translation>
    </message>
    <message>
        <source>Connecting, please wait...</source>
        <translation>Conectando, aguarde...</translation>
    </message>
    <message>
        <source>Closing, please wait...</source>
        <translation>Fechando, aguarde...</translation>
    </message>
    <message>
        <source>The work has not ended yet. Please try again in a moment.</source>
        <translation>O trabalho ainda não terminou. Tente novamente em instantes.</translation>
    </message>
    <message>
        <source>%1 was not saved: its folder does not allow new files, and a file is never written over in place, where a failed save would lose it. Please save to another folder.</source>
        <translation>%1 não foi salvo: a pasta não permite novos arquivos, e um arquivo nunca é sobrescrito diretamente, pois uma falha ao salvar o perderia. Salve em outra pasta.</translation>
    </message>
    <message>
        <source>The slicing engine does not honour these settings; the job was sliced without them:
%1</source>
        <translation>O mecanismo de fatiamento não aplica estas configurações; o trabalho foi fatiado sem elas:
%1</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the file %1 cannot be written. The changes you make hold only until the program is closed.</source>
        <translation>Não foi possível salvar as configurações: o arquivo %1 não pode ser gravado. As alterações feitas valem apenas até o programa ser fechado.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends before its last face, and %1 faces are missing from the model.</source>
        <translation>O arquivo está incompleto: ele termina antes da sua última face. Faces que faltam no modelo: %1.</translation>
    </message>
    <message>
        <source>The Wiping Tower stands on a model or its supports and would be printed through it. Do you want to continue slicing?</source>
        <translation>A torre de purga está sobre um modelo ou seus suportes e seria impressa através dele. Deseja continuar o fatiamento?</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>Não foi possível ler a imagem.</translation>
    </message>
    <message>
        <source>A size of the chosen shape is zero, negative or not a number. Enter sizes greater than zero.</source>
        <translation>Uma medida da forma escolhida é zero, negativa ou não é um número. Informe medidas maiores que zero.</translation>
    </message>
    <message>
        <source>The model is too small to carry the picture: make its width and depth larger.</source>
        <translation>O modelo é pequeno demais para conter a imagem: aumente a largura e a profundidade.</translation>
    </message>
    <message>
        <source>The model is too low to carry the picture: make its height larger.</source>
        <translation>O modelo é baixo demais para conter a imagem: aumente a altura.</translation>
    </message>
    <message>
        <source>The shape is too narrow to carry the picture around it: make its diameter larger.</source>
        <translation>A forma é estreita demais para envolver a imagem: aumente o diâmetro.</translation>
    </message>
    <message>
        <source>The shape is too large: the picture around it would need more faces than one model can hold. Make its diameter smaller.</source>
        <translation>A forma é grande demais: a imagem ao seu redor exigiria mais faces do que um modelo pode conter. Reduza o diâmetro.</translation>
    </message>
    <message>
        <source>The solid end is as thick as the whole height: make the solid thickness smaller or the height larger.</source>
        <translation>A extremidade maciça é tão espessa quanto toda a altura: reduza a espessura maciça ou aumente a altura.</translation>
    </message>
    <message>
        <source>The wall is as thick as the radius: make the base thickness smaller or the diameter larger.</source>
        <translation>A parede é tão espessa quanto o raio: reduza a espessura da base ou aumente o diâmetro.</translation>
    </message>
    <message>
        <source>%1 part(s) could not be repaired and were kept as they were.</source>
        <translation>Partes que não puderam ser reparadas e foram mantidas como estavam: %1.</translation>
    </message>
    <message>
        <source>The model has been repaired as far as possible, but it still has defects.</source>
        <translation>O modelo foi reparado na medida do possível, mas ainda tem defeitos.</translation>
    </message>
    <message>
        <source>There is no free space left on the platform for the cut parts, so they stay where the model was.</source>
        <translation>Não há mais espaço livre na mesa para as partes cortadas, por isso elas permanecem onde o modelo estava.</translation>
    </message>
    <message>
        <source>Save changes to the slicing profile &quot;%1&quot;?</source>
        <translation>Deseja salvar as alterações no perfil de fatiamento &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Defective model: %1</source>
        <translation>Modelo com defeito: %1</translation>
    </message>
    <message>
        <source>Some of the file could not be read and was left out: %1 faces whose points are not numbers or lie out of range.</source>
        <translation>Não foi possível ler parte do arquivo, que foi deixada de fora. Faces com pontos não numéricos ou fora do intervalo: %1.</translation>
    </message>
    <message>
        <source>Some of the file could not be read and was left out: %1 lines that could not be read.</source>
        <translation>Não foi possível ler parte do arquivo, que foi deixada de fora. Linhas ilegíveis: %1.</translation>
    </message>
    <message>
        <source>The slicer cannot slice these models: they reach beyond what the machine can print.</source>
        <translation>Não é possível fatiar estes modelos: eles ultrapassam a área que a máquina consegue imprimir.</translation>
    </message>
    <message>
        <source>%1: %2 to %3 mm, beyond the plate&apos;s %4 to %5 mm</source>
        <translation>%1: de %2 a %3 mm, além da mesa, que vai de %4 a %5 mm</translation>
    </message>
    <message>
        <source>Height: %1 mm, above the machine&apos;s %2 mm</source>
        <translation>Altura: %1 mm, acima dos %2 mm da máquina</translation>
    </message>
    <message>
        <source>Height: %1 mm, below the middle of the first layer at %2 mm</source>
        <translation>Altura: %1 mm, abaixo do meio da primeira camada, a %2 mm</translation>
    </message>
    <message>
        <source>No update service is configured, so there is nowhere to look for a newer version.</source>
        <translation>Nenhum serviço de atualização está configurado, então não há onde procurar uma versão mais recente.</translation>
    </message>
    <message>
        <source>No files are stored on the printer.</source>
        <translation>Não há arquivos armazenados na impressora.</translation>
    </message>
    <message>
        <source>Do you want to pause printing?</source>
        <translation>Deseja pausar a impressão?</translation>
    </message>
    <message>
        <source>Nothing is printed between %1 and %2 mm; the parts above would print in the air.</source>
        <translation>Nada é impresso entre %1 e %2 mm; as partes acima seriam impressas no ar.</translation>
    </message>
    <message>
        <source>The job has only %1 layers, so the print does not pause at these pause layers: %2</source>
        <translation>O trabalho tem apenas %1 camadas, então a impressão não pausa nestas camadas de pausa: %2</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motivo: %1</translation>
    </message>
    <message>
        <source>Another machine model</source>
        <translation>Outro modelo de máquina</translation>
    </message>
    <message>
        <source>Out of space</source>
        <translation>Sem espaço</translation>
    </message>
    <message>
        <source>Upload stopped</source>
        <translation>Envio interrompido</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Conexão perdida</translation>
    </message>
    <message>
        <source>Waiting to send</source>
        <translation>Aguardando envio</translation>
    </message>
    <message>
        <source>The job did not reach these printers:</source>
        <translation>O trabalho não chegou a estas impressoras:</translation>
    </message>
    <message>
        <source>Tick the printers that are to get the job.</source>
        <translation>Marque as impressoras que devem receber o trabalho.</translation>
    </message>
    <message>
        <source>None of the ticked printers is idle; a job goes to idle printers only.</source>
        <translation>Nenhuma das impressoras marcadas está ociosa; um trabalho só vai para impressoras ociosas.</translation>
    </message>
    <message>
        <source>There is no job a printer can take.</source>
        <translation>Não há nenhum trabalho que uma impressora possa receber.</translation>
    </message>
    <message>
        <source>The wiping tower cannot stand here: its base would reach beyond the platform. Click further inside the platform.</source>
        <translation>A torre de purga não pode ficar aqui: sua base passaria da plataforma. Clique mais para dentro da plataforma.</translation>
    </message>
    <message>
        <source>The wiping tower cannot stand here: it would stand on a model or its supports. Click on free platform space.</source>
        <translation>A torre de purga não pode ficar aqui: ficaria sobre um modelo ou seus suportes. Clique em um espaço livre da plataforma.</translation>
    </message>
    <message>
        <source>Copies that found no free space on the platform: %1 of %2. They stand beside the platform.</source>
        <translation>Cópias que não encontraram espaço livre na plataforma: %1 de %2. Elas ficam ao lado da plataforma.</translation>
    </message>
    <message>
        <source>Models that did not fit on the platform: %1 of %2. They reach beyond it.</source>
        <translation>Modelos que não couberam na plataforma: %1 de %2. Eles passam da plataforma.</translation>
    </message>
    <message>
        <source>The cut plane does not cross the selected models, so there is nothing to cut. Move the plane into the models.</source>
        <translation>O plano de corte não atravessa os modelos selecionados, então não há nada para cortar. Mova o plano para dentro dos modelos.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>A pasta %1 não existe.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>O nome do arquivo é longo demais.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 é uma pasta.</translation>
    </message>
    <message>
        <source>%1 cannot be written to.</source>
        <translation>Não é possível gravar em %1.</translation>
    </message>
    <message>
        <source>A mail address holds a line break or an angle bracket.</source>
        <translation>Um endereço de e-mail contém uma quebra de linha ou um sinal de menor ou maior.</translation>
    </message>
    <message>
        <source>No mail server is configured: %1 is a placeholder.</source>
        <translation>Nenhum servidor de e-mail está configurado: %1 é apenas um marcador.</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate cannot be trusted.</source>
        <translation>O certificado do servidor de e-mail não é confiável.</translation>
    </message>
    <message>
        <source>The mail server refused the request (reply %1).</source>
        <translation>O servidor de e-mail recusou a solicitação (resposta %1).</translation>
    </message>
    <message>
        <source>The mail server&apos;s answer could not be understood.</source>
        <translation>Não foi possível entender a resposta do servidor de e-mail.</translation>
    </message>
    <message>
        <source>The mail server offers no encryption, so the password was not sent.</source>
        <translation>O servidor de e-mail não oferece criptografia, por isso a senha não foi enviada.</translation>
    </message>
    <message>
        <source>The mail server could not be reached within %1 ms.</source>
        <translation>Não foi possível alcançar o servidor de e-mail em %1 ms.</translation>
    </message>
    <message>
        <source>The mail server did not answer within %1 ms.</source>
        <translation>O servidor de e-mail não respondeu em %1 ms.</translation>
    </message>
    <message>
        <source>Sending the message to the mail server timed out after %1 ms.</source>
        <translation>O envio da mensagem ao servidor de e-mail expirou após %1 ms.</translation>
    </message>
    <message>
        <source>The mail server refused the connection.</source>
        <translation>O servidor de e-mail recusou a conexão.</translation>
    </message>
    <message>
        <source>The mail server&apos;s address could not be found.</source>
        <translation>O endereço do servidor de e-mail não foi encontrado.</translation>
    </message>
    <message>
        <source>The mail server closed the connection.</source>
        <translation>O servidor de e-mail fechou a conexão.</translation>
    </message>
    <message>
        <source>The connection to the mail server failed.</source>
        <translation>A conexão com o servidor de e-mail falhou.</translation>
    </message>
    <message>
        <source>The attached file %1 could not be read.</source>
        <translation>Não foi possível ler o arquivo anexado %1.</translation>
    </message>
    <message>
        <source>Only values from %1 to %2 are possible; %3 is used.</source>
        <translation>Somente valores de %1 a %2 são possíveis; %3 é usado.</translation>
    </message>
    <message>
        <source>Not a number: enter a value from %1 to %2.</source>
        <translation>Não é um número: insira um valor de %1 a %2.</translation>
    </message>
    <message>
        <source>Nothing of %3 is printed between %1 and %2 mm; the parts above would print in the air.</source>
        <translation>Nada de %3 é impresso entre %1 e %2 mm; as partes acima seriam impressas no ar.</translation>
    </message>
    <message>
        <source>Nothing is printed between %1 and %2 mm; the parts above stand on supports there, apart from the parts below.</source>
        <translation>Nada é impresso entre %1 e %2 mm; as partes acima ficam ali sobre suportes, separadas das partes abaixo.</translation>
    </message>
    <message>
        <source>Nothing of %3 is printed between %1 and %2 mm; the parts above stand on supports there, apart from the parts below.</source>
        <translation>Nada de %3 é impresso entre %1 e %2 mm; as partes acima ficam ali sobre suportes, separadas das partes abaixo.</translation>
    </message>
    <message>
        <source>Rounded to %1, the nearest value this field can hold.</source>
        <translation>Arredondado para %1, o valor mais próximo que este campo pode conter.</translation>
    </message>
    <message>
        <source>%1 is not a valid network address.</source>
        <translation>%1 não é um endereço de rede válido.</translation>
    </message>
    <message>
        <source>%1 refused the connection: no printer accepts connections at this port.</source>
        <translation>%1 recusou a conexão: nenhuma impressora aceita conexões nesta porta.</translation>
    </message>
    <message>
        <source>%1 did not answer. Check the address and that the printer is switched on and in this network.</source>
        <translation>%1 não respondeu. Verifique o endereço e se a impressora está ligada e nesta rede.</translation>
    </message>
    <message>
        <source>%1 accepted the connection but did not answer as a printer: check the port.</source>
        <translation>%1 aceitou a conexão, mas não respondeu como uma impressora: verifique a porta.</translation>
    </message>
    <message>
        <source>File unreadable</source>
        <translation>Arquivo ilegível</translation>
    </message>
    <message>
        <source>The print file %1 could not be read: %2</source>
        <translation>Não foi possível ler o arquivo de impressão %1: %2</translation>
    </message>
    <message>
        <source>The slicer cannot slice this print: it reaches beyond what the machine can print.</source>
        <translation>Não é possível fatiar esta impressão: ela ultrapassa a área que a máquina consegue imprimir.</translation>
    </message>
    <message>
        <source>The wiping tower reaches beyond the plate.</source>
        <translation>A torre de purga passa da mesa.</translation>
    </message>
    <message>
        <source>The raft around the wiping tower reaches beyond the plate.</source>
        <translation>O raft em volta da torre de purga passa da mesa.</translation>
    </message>
    <message>
        <source>The brim around the wiping tower reaches beyond the plate.</source>
        <translation>O brim em volta da torre de purga passa da mesa.</translation>
    </message>
    <message>
        <source>The skirt around the wiping tower reaches beyond the plate.</source>
        <translation>A saia em volta da torre de purga passa da mesa.</translation>
    </message>
    <message>
        <source>Beside the plate: %1</source>
        <translation>Fora da mesa: %1</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>Skirt or Brim</source>
        <translation>Saia ou brim</translation>
    </message>
    <message>
        <source>The wiping tower cannot stand here: the raft, brim or skirt the slice lays around it would reach beyond the platform. Click further inside the platform.</source>
        <translation>A torre de purga não pode ficar aqui: o raft, o brim ou a saia que o fatiamento coloca em volta dela passariam da plataforma. Clique mais para dentro da plataforma.</translation>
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
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>The picture has too few pixels for this shape: it is %1 x %2 pixels. Use a larger picture.</source>
        <translation>A imagem tem poucos pixels para esta forma: ela tem %1 x %2 pixels. Use uma imagem maior.</translation>
    </message>
    <message>
        <source>The web page %1 could not be opened: no web browser could be started.</source>
        <translation>Não foi possível abrir a página da web %1: nenhum navegador da web pôde ser iniciado.</translation>
    </message>
    <message>
        <source>Stopped reading</source>
        <translation>Parou de ler</translation>
    </message>
    <message>
        <source>The printer took nothing for %1 s.</source>
        <translation>A impressora não recebeu nada por %1 s.</translation>
    </message>
    <message>
        <source>it kept changing while it was copied</source>
        <translation>ele mudou sem parar enquanto era copiado</translation>
    </message>
    <message>
        <source>(the part at X %1 to %2 mm, Y %3 to %4 mm)</source>
        <translation>(a parte em X de %1 a %2 mm, Y de %3 a %4 mm)</translation>
    </message>
    <message>
        <source>Between %1 and %2 mm the parts above stand on supports alone.</source>
        <translation>Entre %1 e %2 mm as partes acima ficam apenas sobre suportes.</translation>
    </message>
    <message>
        <source>Nothing of %3 is printed between %1 and %2 mm; the parts above stand on supports alone.</source>
        <translation>Nada de %3 é impresso entre %1 e %2 mm; as partes acima ficam apenas sobre suportes.</translation>
    </message>
    <message>
        <source>The purge line at Y %1 mm, from X %2 to %3 mm, runs under what the first layer prints, and would along the other edge of the plate too: the first layer prints over it. Move the models away from the front or back edge of the plate.</source>
        <translation>A linha de purga em Y %1 mm, de X %2 a %3 mm, passa sob o que a primeira camada imprime, e passaria também ao longo da outra borda da plataforma: a primeira camada é impressa sobre ela. Afaste os modelos da borda dianteira ou traseira da plataforma.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was given up: a model it was chosen for is no longer on the platform.</source>
        <translation>&quot;%1&quot; não foi executado: um modelo para o qual foi escolhido não está mais na plataforma.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was given up: a model it was chosen for was changed meanwhile.</source>
        <translation>&quot;%1&quot; não foi executado: um modelo para o qual foi escolhido foi alterado nesse meio-tempo.</translation>
    </message>
    <message>
        <source>%1 cannot be found: it was moved or deleted since it was last opened.</source>
        <translation>%1 não foi encontrado: foi movido ou excluído desde a última vez que foi aberto.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was given up: the platform was changed meanwhile.</source>
        <translation>&quot;%1&quot; não foi executado: a plataforma foi alterada nesse meio-tempo.</translation>
    </message>
</context>
<context>
    <name>extruder</name>
    <message>
        <source>Right Cooling Temperature</source>
        <translation>Temperatura de resfriamento direita</translation>
    </message>
    <message>
        <source>Left Cooling Temperature</source>
        <translation>Temperatura de resfriamento esquerda</translation>
    </message>
</context>
<context>
    <name>material</name>
    <message>
        <source>Custom Material</source>
        <translation>Material personalizado</translation>
    </message>
    <message>
        <source>Conductive PLA</source>
        <translation>PLA condutivo</translation>
    </message>
    <message>
        <source>Flexible Filament</source>
        <translation>Filamento flexível</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Madeira</translation>
    </message>
</context>
<context>
    <name>motor</name>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desativar</translation>
    </message>
</context>
<context>
    <name>quality</name>
    <message>
        <source>Standard</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fina</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
</context>
<context>
    <name>raft</name>
    <message>
        <source>Margin</source>
        <translation>Margem</translation>
    </message>
</context>
<context>
    <name>roll</name>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Recuar</translation>
    </message>
</context>
<context>
    <name>temp</name>
    <message>
        <source>Extruder Current</source>
        <translation>Extrusora: atual</translation>
    </message>
    <message>
        <source>Extruder Target</source>
        <translation>Extrusora: alvo</translation>
    </message>
    <message>
        <source>Right Current</source>
        <translation>Direita: atual</translation>
    </message>
    <message>
        <source>Right Target</source>
        <translation>Direita: alvo</translation>
    </message>
    <message>
        <source>Left Current</source>
        <translation>Esquerda: atual</translation>
    </message>
    <message>
        <source>Left Target</source>
        <translation>Esquerda: alvo</translation>
    </message>
    <message>
        <source>Platform Current</source>
        <translation>Mesa: atual</translation>
    </message>
    <message>
        <source>Platform Target</source>
        <translation>Mesa: alvo</translation>
    </message>
</context>
<context>
    <name>tip</name>
    <message>
        <source>Extruder&apos;s temperature during printing.</source>
        <translation>Temperatura da extrusora durante a impressão.</translation>
    </message>
    <message>
        <source>Appropriate temperature of build plate can improve adhesion and help
large models avoid warping.</source>
        <translation>Uma temperatura adequada da mesa melhora a adesão e ajuda
a evitar que modelos grandes empenem.</translation>
    </message>
    <message>
        <source>The setting time for maintaining heat balance before starting printing,
when set to 0, the printer starts printing immediately when the get the
purpose tempurature.</source>
        <translation>Tempo para manter o equilíbrio térmico antes de iniciar a impressão;
com 0, a impressora começa a imprimir assim que atinge a
temperatura desejada.</translation>
    </message>
    <message>
        <source>Set printing temperature according to different layers for better quality.</source>
        <translation>Define a temperatura de impressão por camada para obter melhor qualidade.</translation>
    </message>
    <message>
        <source>Select modules needed to control temperature when added, it will get work
during printing.</source>
        <translation>Selecione os módulos cuja temperatura será controlada; depois de adicionados,
eles atuam durante a impressão.</translation>
    </message>
    <message>
        <source>Include selected temperature control start layer.</source>
        <translation>Inclui a camada inicial selecionada do controle de temperatura.</translation>
    </message>
    <message>
        <source>Include selected temperature control end layer.</source>
        <translation>Inclui a camada final selecionada do controle de temperatura.</translation>
    </message>
    <message>
        <source>Thickness of each layer. The less thickness of layers, the more time
will be used and the better model will be printed.</source>
        <translation>Espessura de cada camada. Quanto mais finas as camadas, mais tempo
a impressão leva e melhor fica o modelo.</translation>
    </message>
    <message>
        <source>When printed with thinner layers, comparative thicker bottom layer
could improve adhesion and tolerance for non-perfect build plates.</source>
        <translation>Ao imprimir com camadas finas, uma primeira camada um pouco mais grossa
melhora a adesão e a tolerância a mesas imperfeitas.</translation>
    </message>
    <message>
        <source>Base speed at which extruder moves during extrusion, which is the base
value of subsequent speeds counting.</source>
        <translation>Velocidade base com que a extrusora se move ao extrudar; é o valor
a partir do qual as demais velocidades são calculadas.</translation>
    </message>
    <message>
        <source>Speed at which extruder moves when not extruding filament.</source>
        <translation>Velocidade com que a extrusora se move quando não está extrudando filamento.</translation>
    </message>
    <message>
        <source>The minimum movement speed during extrusion.</source>
        <translation>Velocidade mínima de movimento durante a extrusão.</translation>
    </message>
    <message>
        <source>To limit the print speed of first layer, which will help with adhesion.
When enabling Raft, this limit will not apply.</source>
        <translation>Limita a velocidade de impressão da primeira camada, o que ajuda na adesão.
Com o raft ativado, este limite não se aplica.</translation>
    </message>
    <message>
        <source>To limit the travel speed of first layer, which will help with adhesion.
When enabling Raft, this limit will not apply.</source>
        <translation>Limita a velocidade de deslocamento na primeira camada, o que ajuda na adesão.
Com o raft ativado, este limite não se aplica.</translation>
    </message>
    <message>
        <source>Slow down first few layers settings, improve successful rate; If you set
the option to 3 layers, 3 0mm/s, the speed at the layer 2 to layer 4 will
be 30mm/s The first layer is not controlled by the command; When
setting to 0, the command would not take effect.</source>
        <translation>Desacelera as primeiras camadas para aumentar a taxa de sucesso. Se você definir
a opção como 3 camadas e 30mm/s, a velocidade da camada 2 à camada 4
será de 30mm/s. A primeira camada não é afetada. Com o
valor 0, a opção não tem efeito.</translation>
    </message>
    <message>
        <source>When enabling &quot;Slow down for overhangs&quot;, extrusion lines of the wall 
will be divided into several groups according to different overhang degrees. 
And lines with different overhang degrees will be mapped to different printing speeds.</source>
        <translation>Com &quot;Desacelerar em saliências&quot; ativado, as linhas de extrusão do perímetro 
são divididas em vários grupos conforme o grau de saliência. 
Cada grau de saliência é associado a uma velocidade de impressão diferente.</translation>
    </message>
    <message>
        <source>Length of filament to be pulled back into nozzle before extruder
traveling or changing, which help prevent from stringing and oozing.</source>
        <translation>Comprimento de filamento recolhido para dentro do bico antes de a extrusora
se deslocar ou ser trocada; ajuda a evitar fios e escorrimento.</translation>
    </message>
    <message>
        <source>Used to reduce retraction, but stringing appears easily on top solid layer.
Choose &quot;No&quot; to avoid the issue.</source>
        <translation>Reduz as retrações, mas facilita o surgimento de fios na camada sólida superior.
Escolha &quot;Não&quot; para evitar o problema.</translation>
    </message>
    <message>
        <source>Number of paths superimposed for building the shell, more paths make thicker shell.</source>
        <translation>Número de trajetórias sobrepostas que formam o perímetro; mais trajetórias deixam o perímetro mais grosso.</translation>
    </message>
    <message>
        <source>The maximum allowed overlap for perimeters inside a thin wall.</source>
        <translation>Sobreposição máxima permitida entre perímetros dentro de uma parede fina.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing outer-most perimeter.</source>
        <translation>Porcentagem da velocidade base de impressão para o perímetro mais externo.</translation>
    </message>
    <message>
        <source>To limit the print speed of outer-most perimeter.</source>
        <translation>Limita a velocidade de impressão do perímetro mais externo.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing inner perimeters
which is visible when print done.</source>
        <translation>Porcentagem da velocidade base de impressão para os perímetros internos
que ficam visíveis ao fim da impressão.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing inner perimeters
which is invisible when print done.</source>
        <translation>Porcentagem da velocidade base de impressão para os perímetros internos
que não ficam visíveis ao fim da impressão.</translation>
    </message>
    <message>
        <source>Determines the rule of selecting layer start points.</source>
        <translation>Define a regra de escolha dos pontos de início de cada camada.</translation>
    </message>
    <message>
        <source>All layer start points are aligned as close as possible to specified XY location.</source>
        <translation>Os pontos de início de todas as camadas são alinhados o mais perto possível do local XY indicado.</translation>
    </message>
    <message>
        <source>Priority use &quot;inner recess point&quot; as the start point, or use
&quot;closest to specific location&quot; as the start point.</source>
        <translation>Usa de preferência o &quot;ponto côncavo interno&quot; como ponto de início; caso contrário, usa
o &quot;mais próximo de um local específico&quot;.</translation>
    </message>
    <message>
        <source>Layer start points are randomly distributed all over the model.</source>
        <translation>Os pontos de início das camadas são distribuídos aleatoriamente por todo o modelo.</translation>
    </message>
    <message>
        <source>X-coordinate where all layer start points are aligned.</source>
        <translation>Coordenada X em que os pontos de início de todas as camadas são alinhados.</translation>
    </message>
    <message>
        <source>Y-coordinate where all layer start points are aligned.</source>
        <translation>Coordenada Y em que os pontos de início de todas as camadas são alinhados.</translation>
    </message>
    <message>
        <source>Allow to adjust start points location when needed, which select
a location as start point except &quot;closest to specific location&quot;.
Suggest to select &quot;No&quot; when printing upright reliefs.</source>
        <translation>Permite ajustar o local dos pontos de início quando necessário, escolhendo
um ponto de início diferente de &quot;mais próximo de um local específico&quot;.
Recomenda-se escolher &quot;Não&quot; ao imprimir relevos em pé.</translation>
    </message>
    <message>
        <source>Number of solid layers on the upper surface of model.</source>
        <translation>Número de camadas sólidas na superfície superior do modelo.</translation>
    </message>
    <message>
        <source>Number of solid layers on the under surface of model.</source>
        <translation>Número de camadas sólidas na superfície inferior do modelo.</translation>
    </message>
    <message>
        <source>Determines the interior solidity of the model.</source>
        <translation>Define o quanto o interior do modelo é sólido.</translation>
    </message>
    <message>
        <source>Determines the infill pattern for the interior of model. Hexagon infill is with the
highest strength while line infill is with the shortest print time. Triangle infill takes
slightly more time than line infill, but with more cohesiveness between layers.</source>
        <translation>Define o padrão de preenchimento do interior do modelo. O preenchimento hexagonal dá a
maior resistência e o de linhas, o menor tempo de impressão. O triangular leva
um pouco mais de tempo que o de linhas, mas une melhor as camadas entre si.</translation>
    </message>
    <message>
        <source>
3D Infill is a 3D spiral infill shape, generally used when infilling density is lower,
and it is recommended to turn off combined infill function.</source>
        <translation>
O preenchimento 3D é um preenchimento em espiral tridimensional, usado geralmente com densidades baixas;
recomenda-se desativar a função de combinar preenchimento.</translation>
    </message>
    <message>
        <source>The infill path direction of first layer (each triangle infill layer
has same path direction).</source>
        <translation>Direção das trajetórias de preenchimento da primeira camada (todas as camadas
de preenchimento triangular têm a mesma direção).</translation>
    </message>
    <message>
        <source>The angle between two adjacent infill layers path.</source>
        <translation>Ângulo entre as trajetórias de preenchimento de duas camadas vizinhas.</translation>
    </message>
    <message>
        <source>Percentage of extrusion width that will overlap between infill and perimeters.</source>
        <translation>Porcentagem da largura de extrusão que se sobrepõe entre o preenchimento e os perímetros.</translation>
    </message>
    <message>
        <source>It can be used to print the single layer model without seams. Under this circumstance,
the number of perimeter shells is constant to be 1, the density of infill is constant to be
0, and the number of top solid layers is default to be 0.</source>
        <translation>Serve para imprimir modelos de parede única sem costuras. Neste modo,
o número de perímetros fica fixo em 1, a densidade do preenchimento fica fixa em
0 e o número de camadas sólidas superiores é 0 por padrão.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing top and bottom solid infill.</source>
        <translation>Porcentagem da velocidade base de impressão para o preenchimento sólido superior e inferior.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing interior infill.</source>
        <translation>Porcentagem da velocidade base de impressão para o preenchimento interno.</translation>
    </message>
    <message>
        <source>This option allows to combine the overlapped infill to speed up printing.
After combined, infill will be thicker while the thickness of perimeter keeps
unchanged. And the combined layer height of Solid Infill is suggested not
more than 0.2mm.</source>
        <translation>Esta opção combina camadas de preenchimento sobrepostas para acelerar a impressão.
Após a combinação, o preenchimento fica mais grosso e a espessura dos perímetros não
muda. Recomenda-se que a altura combinada do preenchimento sólido não passe de
0,2mm.</translation>
    </message>
    <message>
        <source>This option allows to combine the overlapped infill to speed up printing.
After combined, infill will be thicker while the thickness of perimeter keeps
unchanged. And the combined layer height of Sparse Infill is suggested not
more than 0.36mm.</source>
        <translation>Esta opção combina camadas de preenchimento sobrepostas para acelerar a impressão.
Após a combinação, o preenchimento fica mais grosso e a espessura dos perímetros não
muda. Recomenda-se que a altura combinada do preenchimento esparso não passe de
0,36mm.</translation>
    </message>
    <message>
        <source>When printing area of an layer is smaller than the threshold area, Quovin 3D Slicer
will not do the combined infilling in this layer, to increase the printing time of
this layer and make sure filament has cooled down before printing next layer.</source>
        <translation>Quando a área de impressão de uma camada é menor que este limite, o Quovin 3D Slicer
não combina o preenchimento nessa camada, para aumentar o tempo de impressão dela e
garantir que o filamento esfrie antes de imprimir a camada seguinte.</translation>
    </message>
    <message>
        <source>At regular intervals layer, force several solid layers to make model more
solid. 0 means not activated.</source>
        <translation>A cada intervalo de camadas, força várias camadas sólidas para deixar o modelo mais
resistente. 0 significa desativado.</translation>
    </message>
    <message>
        <source>The number of solid layers force added.</source>
        <translation>Número de camadas sólidas forçadas.</translation>
    </message>
    <message>
        <source>Add adding infill layer control command, which is helpful for strengthening
intensity of materials partly according to the need of model design. Infill flowrate
control has specific setted flowrate from start layer to end layer.</source>
        <translation>Adiciona um controle de preenchimento por camadas, útil para reforçar partes
do material conforme a necessidade do projeto do modelo. O controle aplica
a vazão de preenchimento definida da camada inicial até a camada final.</translation>
    </message>
    <message>
        <source>Increase the infill density for model reinforcement when the area or width
is smaller than the set value.</source>
        <translation>Aumenta a densidade do preenchimento para reforçar o modelo onde a área ou a largura
é menor que o valor definido.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing linear supports.</source>
        <translation>Porcentagem da velocidade base de impressão para os suportes em linhas.</translation>
    </message>
    <message>
        <source>Determines the minimum horizontal space between model and supports,
which makes supports easier to be removed.</source>
        <translation>Define a distância horizontal mínima entre o modelo e os suportes,
para que os suportes sejam removidos com mais facilidade.</translation>
    </message>
    <message>
        <source>Determines the vertical space between model and supports, which makes
supports easier to be removed.</source>
        <translation>Define a distância vertical entre o modelo e os suportes, para que
os suportes sejam removidos com mais facilidade.</translation>
    </message>
    <message>
        <source>Determines the vertical space between Raft and supports, which makes
supports easier to remove.</source>
        <translation>Define a distância vertical entre o raft e os suportes, para que
os suportes sejam removidos com mais facilidade.</translation>
    </message>
    <message>
        <source>Set path shape of linear support, polyline-shaped path is more beneficial for
support removal while grid-shaped path support structure is more stable.</source>
        <translation>Define a forma da trajetória do suporte em linhas: a polilinha facilita
a remoção do suporte, enquanto a grade dá uma estrutura mais estável.</translation>
    </message>
    <message>
        <source>Set support path density, the larger path density makes more stable
support, but longer printing time and more filament consumption as well.</source>
        <translation>Define a densidade das trajetórias de suporte: mais densidade dá um suporte mais
estável, mas também mais tempo de impressão e mais consumo de filamento.</translation>
    </message>
    <message>
        <source>Determines the space between adjacent support paths. Smaller space give finer
surface supported, but take more time to print and against to supports removing.</source>
        <translation>Define o espaço entre trajetórias de suporte vizinhas. Menos espaço dá uma
superfície apoiada mais fina, mas leva mais tempo e dificulta a remoção do suporte.</translation>
    </message>
    <message>
        <source>The angle between support printing path and the first layer infill printing path.</source>
        <translation>Ângulo entre as trajetórias do suporte e as trajetórias de preenchimento da primeira camada.</translation>
    </message>
    <message>
        <source>Setting higher thickness to get the more solid support, while lower thickness
result in easy-remove support.</source>
        <translation>Uma espessura maior dá um suporte mais sólido, enquanto uma espessura menor
dá um suporte fácil de remover.</translation>
    </message>
    <message>
        <source>Solid top of linear supports will improve printing quality of interface between
model and supports, but makes supports harder to remove.</source>
        <translation>O topo sólido dos suportes em linhas melhora a qualidade da interface entre
o modelo e os suportes, mas torna os suportes mais difíceis de remover.</translation>
    </message>
    <message>
        <source>Extend the supports horizontally to avoid the lack of supports at the edge of the model.</source>
        <translation>Estende os suportes na horizontal para não faltar suporte na borda do modelo.</translation>
    </message>
    <message>
        <source>Print ountline of line support region or not? Print outline to aviod the problem
of incomplete region with line support, otherwise it is better to strip support.</source>
        <translation>Imprimir o contorno da região de suporte em linhas? O contorno evita regiões
incompletas com suporte em linhas; sem ele, o suporte sai com mais facilidade.</translation>
    </message>
    <message>
        <source>The addition of a support base plate helps stabilize support printing.</source>
        <translation>Adicionar uma base ao suporte ajuda a estabilizar a impressão do suporte.</translation>
    </message>
    <message>
        <source>The greater the density of the bottom valve, the stronger and stronger it takes, the longer the printing time required.</source>
        <translation>Quanto maior a densidade da base, mais firme ela fica, mas maior o tempo de impressão.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing treelike support.</source>
        <translation>Porcentagem da velocidade base de impressão para o suporte em árvore.</translation>
    </message>
    <message>
        <source>Number of paths superimposed for building treelike support shell.
More paths will generate a thicker skin.</source>
        <translation>Número de trajetórias sobrepostas que formam o perímetro do suporte em árvore.
Mais trajetórias geram uma casca mais grossa.</translation>
    </message>
    <message>
        <source>Auto setup Z Hop parameters. Lift the extruder or lower the platform
when the extruder is traveling, to avoid the tree support from being
knocked down by the extruder.</source>
        <translation>Configura automaticamente o salto em Z. Levanta a extrusora ou abaixa a mesa
enquanto a extrusora se desloca, para que a extrusora não derrube o
suporte em árvore.</translation>
    </message>
    <message>
        <source>Creates a raft below the model which can help with adhesion and tolerance for non-perfect build plates.</source>
        <translation>Cria um raft sob o modelo que melhora a adesão e a tolerância a mesas imperfeitas.</translation>
    </message>
    <message>
        <source>Raft offset from the outline of the model&apos;s first layer.</source>
        <translation>Distância do raft em relação ao contorno da primeira camada do modelo.</translation>
    </message>
    <message>
        <source>Determines the vertical space between model and raft, which makes raft easier to be removed.</source>
        <translation>Define a distância vertical entre o modelo e o raft, para que o raft seja removido com mais facilidade.</translation>
    </message>
    <message>
        <source>Set the extrusion ratio for the first layer; the higher the extrusion ratio,
the better the first layer and the more difficult for the raft to be removed.</source>
        <translation>Define a taxa de extrusão da primeira camada; quanto maior a taxa,
melhor fica a primeira camada e mais difícil é remover o raft.</translation>
    </message>
    <message>
        <source>Limits the print speed of the first layer above raft to make models stick to raft better.</source>
        <translation>Limita a velocidade de impressão da primeira camada sobre o raft para que os modelos grudem melhor nele.</translation>
    </message>
    <message>
        <source>Higher bottom layer height will improve adhesion for non-perfect build plates.
When build plate temperature is high, the thicker raft also has better insulation.</source>
        <translation>Uma camada inferior mais alta melhora a adesão em mesas imperfeitas.
Com a mesa em alta temperatura, um raft mais grosso também isola melhor.</translation>
    </message>
    <message>
        <source>Wider bottom path width makes it easier to paste raft to the build plate,
but the wider path requires the lower printing speed.</source>
        <translation>Uma trajetória inferior mais larga faz o raft aderir à mesa com mais facilidade,
mas exige uma velocidade de impressão menor.</translation>
    </message>
    <message>
        <source>The higher filling density, the more stable the raft will paste to build
plate, the longer printing time.</source>
        <translation>Quanto maior a densidade de preenchimento, mais firme o raft adere à
mesa e maior o tempo de impressão.</translation>
    </message>
    <message>
        <source>The higher layer height, the wider extrusion, the slower printing speed
should be chosen, or extruder will not be able to extrusion in time.</source>
        <translation>Quanto maiores a altura da camada e a largura da extrusão, menor deve ser
a velocidade de impressão; caso contrário, a extrusora não conseguirá extrudar a tempo.</translation>
    </message>
    <message>
        <source>The thickness of middle raft (transition layers).</source>
        <translation>Espessura da camada intermediária do raft (camadas de transição).</translation>
    </message>
    <message>
        <source>The layers of middle raft (transition layers).</source>
        <translation>Número de camadas intermediárias do raft (camadas de transição).</translation>
    </message>
    <message>
        <source>The lower printing speed, the easier to paste transition layer on bottom layer,
the more printing time it will take.</source>
        <translation>Quanto menor a velocidade de impressão, melhor a camada de transição adere à camada inferior,
mas mais tempo leva.</translation>
    </message>
    <message>
        <source>The thickness of raft top solid layers.</source>
        <translation>Espessura das camadas sólidas superiores do raft.</translation>
    </message>
    <message>
        <source>The layers of top raft, when build plate temperature is higher than %1,
it is recommended to print more layers to improve the thermal insulation.</source>
        <translation>Número de camadas superiores do raft; quando a mesa está acima de %1,
recomenda-se imprimir mais camadas para melhorar o isolamento térmico.</translation>
    </message>
    <message>
        <source>The lower speed, the better surface finish the top raft will have, the
longer printing time.</source>
        <translation>Quanto menor a velocidade, melhor o acabamento da superfície do topo do raft,
mas maior o tempo de impressão.</translation>
    </message>
    <message>
        <source>Print an extra extrusion path before model printing for stable extrusion later.</source>
        <translation>Imprime uma trajetória de extrusão extra antes do modelo para estabilizar a extrusão.</translation>
    </message>
    <message>
        <source>Determines the spacing between pre-extrusion path and the outline of the model&apos;s first layer.</source>
        <translation>Define o espaço entre a trajetória de pré-extrusão e o contorno da primeira camada do modelo.</translation>
    </message>
    <message>
        <source>Determines the length of pre-extrusion path.</source>
        <translation>Define o comprimento da trajetória de pré-extrusão.</translation>
    </message>
    <message>
        <source>Speed at which the filament is pre-extruded.</source>
        <translation>Velocidade com que o filamento é pré-extrudado.</translation>
    </message>
    <message>
        <source>Creates a wall around the model to scrape oozing from the idle extruder.
It&apos;s suggested to enable in dual extrusion printing.</source>
        <translation>Cria um muro ao redor do modelo que limpa o material que escorre da extrusora inativa.
Recomenda-se ativá-lo na impressão com extrusora dupla.</translation>
    </message>
    <message>
        <source>Number of paths superimposed for building wall. More paths will
generate a higher strength wall but take more print time.</source>
        <translation>Número de trajetórias sobrepostas que formam o muro. Mais trajetórias
geram um muro mais resistente, mas a impressão leva mais tempo.</translation>
    </message>
    <message>
        <source>Determines the spacing between model and wall.</source>
        <translation>Define o espaço entre o modelo e o muro.</translation>
    </message>
    <message>
        <source>Speed at which the wall is printed.</source>
        <translation>Velocidade com que o muro é impresso.</translation>
    </message>
    <message>
        <source>Expand the outline of model&apos;s bottom layers to a Brim which helps
anchor the edges of the model to the plate to avoid warping.</source>
        <translation>Amplia o contorno das camadas inferiores do modelo em um brim que ajuda
a fixar as bordas do modelo na mesa para evitar empenamento.</translation>
    </message>
    <message>
        <source>The contact area between the model and the build plate. If the data
lower than this value, birm will be added automatically.</source>
        <translation>Área de contato entre o modelo e a mesa. Se for
menor que este valor, o brim é adicionado automaticamente.</translation>
    </message>
    <message>
        <source>The width of Brim, the wider brim is, the more stable it will be
the longer it will take.</source>
        <translation>Largura do brim: quanto mais largo, mais estável,
mas mais tempo leva.</translation>
    </message>
    <message>
        <source>A smaller gap can improve the connection strength while
a larger gap will make disassembling easier.</source>
        <translation>Um espaço menor aumenta a firmeza da ligação, enquanto
um espaço maior facilita a remoção.</translation>
    </message>
    <message>
        <source>The more layer of Brim the better anchoring the edges of the model,
the harder to remove.</source>
        <translation>Quanto mais camadas de brim, melhor as bordas do modelo ficam presas,
mas mais difícil é removê-lo.</translation>
    </message>
    <message>
        <source>Speed at which the Brim is printed.</source>
        <translation>Velocidade com que o brim é impresso.</translation>
    </message>
    <message>
        <source>The width of extrusion path. The default value is 0.4mm which equals the diameter of nozzle.</source>
        <translation>Largura da trajetória de extrusão. O valor padrão é 0,4mm, igual ao diâmetro do bico.</translation>
    </message>
    <message>
        <source>Determines the extrusion path resolution when model is over-detailed. The bigger the value is,
the lower path coordinate resolution is. However, the extrusion precision will be higher.</source>
        <translation>Define a resolução das trajetórias quando o modelo tem detalhes em excesso. Quanto maior o valor,
menor a resolução das coordenadas da trajetória, mas maior a precisão da extrusão.</translation>
    </message>
    <message>
        <source>Extrusion multiplier for all extrusion movements.</source>
        <translation>Multiplicador de extrusão para todos os movimentos de extrusão.</translation>
    </message>
    <message>
        <source>Extrusion multiplier for the first layer extrusion movement.</source>
        <translation>Multiplicador de extrusão para os movimentos de extrusão da primeira camada.</translation>
    </message>
    <message>
        <source>Go over the top surface one additional time, but this time extruding very
little material. This is meant to melt the plastic on top further, creating a
smoother surface. The pressure is the nozzle chamber is kept high so that
the creases in the surface are filled with material.</source>
        <translation>Passa mais uma vez sobre a superfície superior, extrudando muito pouco
material. Isso derrete ainda mais o plástico do topo e deixa a
superfície mais lisa. A pressão na câmara do bico é mantida alta para que
os vincos da superfície sejam preenchidos com material.</translation>
    </message>
    <message>
        <source>Randomly jitter while printing the outer wall, so that the surface has a
rough and fuzzy look.</source>
        <translation>Vibra aleatoriamente ao imprimir o perímetro externo, para que a superfície tenha
um aspecto áspero e difuso.</translation>
    </message>
    <message>
        <source>Jitter only the parts&apos; outlines ans not the parts&apos; holes.</source>
        <translation>Vibra só nos contornos externos das peças, e não nos furos.</translation>
    </message>
    <message>
        <source>The width within which to jitter, It&apos;s advised to keep this below the outer
wall width, since the inner walls are unaltered.</source>
        <translation>Largura dentro da qual ocorre a vibração. Recomenda-se mantê-la abaixo da largura do
perímetro externo, já que os perímetros internos não são alterados.</translation>
    </message>
    <message>
        <source>The average distance between the random points introduced on each line segment.
Note that the original points of the polygon are discarded, so a high smoothness
results in a reduction of the resolution, This value must be higher than half the Fuzzy
Skin Thickness.</source>
        <translation>Distância média entre os pontos aleatórios inseridos em cada segmento.
Os pontos originais do polígono são descartados; por isso, uma suavidade alta
reduz a resolução. Este valor deve ser maior que a metade da Espessura
da superfície difusa.</translation>
    </message>
    <message>
        <source>This parameter refers to the nozzle&apos;s ability to extrude material in a given time.
Different materials have different parameters, and higher extrusion rates
allow for higher printing speeds.</source>
        <translation>Este parâmetro indica a capacidade do bico de extrudar material em um dado tempo.
Cada material tem parâmetros diferentes, e vazões de extrusão maiores
permitem velocidades de impressão mais altas.</translation>
    </message>
    <message>
        <source>Set up the time to turn on the cooling fan.</source>
        <translation>Define quando a ventoinha de resfriamento é ligada.</translation>
    </message>
    <message>
        <source>You can set different fan speed based on the different layer structure. Setting
air flow according to different model structure, improving cooling quality.</source>
        <translation>Você pode definir velocidades diferentes da ventoinha conforme a estrutura de cada camada.
Ajustar o fluxo de ar à estrutura do modelo melhora o resfriamento.</translation>
    </message>
    <message>
        <source>Set the status of cooling fan on the printer backboard.</source>
        <translation>Define o estado da ventoinha na traseira da impressora.</translation>
    </message>
    <message>
        <source>When the print area of one layer is less than the area threshold, printer will
slow down to ensure enough time for filament cooling.</source>
        <translation>Quando a área de impressão de uma camada é menor que o limite, a impressora
desacelera para dar tempo suficiente ao resfriamento do filamento.</translation>
    </message>
    <message>
        <source>When the print area of one layer is less than the area threshold, printer will
delay printing to ensure enough time for filament cooling. Printer doesn&apos;t
delay printing for filament cooling if the Delay Area Threshold is 0.</source>
        <translation>Quando a área de impressão de uma camada é menor que o limite, a impressora
aguarda antes de continuar, para dar tempo ao resfriamento do filamento. A impressora não
aguarda o resfriamento do filamento se o Limite de área para aguardar for 0.</translation>
    </message>
    <message>
        <source>The maximum delay time for filament cooling.</source>
        <translation>Tempo máximo de espera para o resfriamento do filamento.</translation>
    </message>
    <message>
        <source>Compensation model %1 axis size, set positive to enlarge height
and set negative to reduce height.</source>
        <translation>Compensa o tamanho do modelo no eixo %1: um valor positivo aumenta
e um valor negativo reduz.</translation>
    </message>
    <message>
        <source>Adjust extrusion paths to compensate printing error.</source>
        <translation>Ajusta as trajetórias de extrusão para compensar erros de impressão.</translation>
    </message>
    <message>
        <source>Adjust the model&apos;s outer diameter, set positive to enlarge dimension
and set negative to shrink dimension.</source>
        <translation>Ajusta o diâmetro externo do modelo: um valor positivo aumenta a medida
e um valor negativo a reduz.</translation>
    </message>
    <message>
        <source>Adjust the model&apos;s inner diameter, set positive to enlarge dimension
and set negative to shrink dimension.</source>
        <translation>Ajusta o diâmetro interno do modelo: um valor positivo aumenta a medida
e um valor negativo a reduz.</translation>
    </message>
    <message>
        <source>Speed at which the Wiping Tower is printed.</source>
        <translation>Velocidade com que a torre de purga é impressa.</translation>
    </message>
    <message>
        <source>Using the bottom up branch of Post to support model, it&apos;s suited to
support the irregular surface, less filament consumption.</source>
        <translation>Usa ramos de postes que crescem de baixo para cima para sustentar o modelo; é adequado
para superfícies irregulares e consome menos filamento.</translation>
    </message>
    <message>
        <source>Using pillar to identify the support area, those area will generate
linear supports after slice done, it&apos;s suited to support flat surface
with large area, more filament consumption.</source>
        <translation>Usa pilares para marcar a região de suporte; nessas regiões são gerados
suportes em linhas após o fatiamento. É adequado para superfícies planas
de grande área e consome mais filamento.</translation>
    </message>
    <message>
        <source>The parameters used to judge whether the model surface need to generate
the supports. The higher the value, the less the supports.</source>
        <translation>Parâmetro que decide se uma superfície do modelo precisa de
suportes. Quanto maior o valor, menos suportes.</translation>
    </message>
    <message>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation>Diâmetro do poste de suporte: quanto maior o diâmetro,
mais resistente, mas mais difícil de remover.</translation>
    </message>
    <message>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation>Diâmetro da base do poste: quanto maior, melhor o suporte
adere à mesa, mas mais difícil de remover.</translation>
    </message>
    <message>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation>Altura da parte grossa na base do suporte: quanto maior a
altura da base, mais firme a base, mas mais difícil de remover.</translation>
    </message>
    <message>
        <source>Used to identify the widen of the support area of the pillar, the smaller
size of pillar the finer the area identification, the longer the time automatic
 support and slice, and against to manually add or delete.</source>
        <translation>Define a largura da região de suporte marcada por cada pilar: quanto menor
o pilar, mais fina a marcação, mas mais demorados ficam o suporte automático
 e o fatiamento, e mais trabalhoso é adicionar ou excluir suportes manualmente.</translation>
    </message>
    <message>
        <source>Only create the supports contact with the build plate.</source>
        <translation>Cria só os suportes que tocam a mesa.</translation>
    </message>
    <message>
        <source>After finished cutting,the new model will be in their original position,
won&apos;t be shifted automatically anymore.</source>
        <translation>Após o corte, os novos modelos ficam na posição original
e não são mais deslocados automaticamente.</translation>
    </message>
    <message>
        <source>Optimized effect of tool path and shorten the span of tool path to
improve the effect of floating printing.</source>
        <translation>Otimiza a trajetória da ferramenta e encurta o trecho no ar para
melhorar a impressão de áreas suspensas.</translation>
    </message>
    <message>
        <source>When the floating area is less than the specified threshold area,
bridge function is not available.</source>
        <translation>Quando a área suspensa é menor que o limite indicado,
a função de ponte não é usada.</translation>
    </message>
    <message>
        <source>The ratio of the bridge print speed to the reference speed.</source>
        <translation>Razão entre a velocidade de impressão de pontes e a velocidade de referência.</translation>
    </message>
    <message>
        <source>Lift the extruder or lower the platform when traveling to avoid
the extruder from bumping into the model.</source>
        <translation>Levanta a extrusora ou abaixa a mesa durante os deslocamentos para evitar
que a extrusora bata no modelo.</translation>
    </message>
    <message>
        <source>The height at which the extruder is lifted or the platform is
lowered when the extruder is traveling.</source>
        <translation>Altura a que a extrusora é levantada ou a mesa é
abaixada quando a extrusora se desloca.</translation>
    </message>
    <message>
        <source>When the traveling distance is less than the specified value,
the Z Hop is not performed.</source>
        <translation>Quando a distância de deslocamento é menor que o valor indicado,
o salto em Z não é executado.</translation>
    </message>
    <message>
        <source>Print one model completely and then print the next one. It can reduce the stringing
caused by the nozzle moving back and forth between models.</source>
        <translation>Imprime um modelo por completo e depois o seguinte. Reduz os fios
causados pelo vaivém do bico entre os modelos.</translation>
    </message>
    <message>
        <source>Maximum distance from the nozzle center to the extruder border. 
In order to avoid the collision between the extruder and models, 
model spacing must be greater than this distance. If raft or brim
is enabled, the model spacing needs to be additionally increased 
by the maximum width of raft or brim.</source>
        <translation>Distância máxima do centro do bico até a borda da extrusora. 
Para evitar colisão entre a extrusora e os modelos, 
o espaço entre os modelos deve ser maior que esta distância. Com raft ou brim
ativado, o espaço entre os modelos precisa aumentar ainda 
a largura máxima do raft ou do brim.</translation>
    </message>
    <message>
        <source>The minimum distance from the bottom of the nozzle to the Y-axis screw. 
In order to avoid the collision between the gantry and models, only one
model is allowed to exceed this height.</source>
        <translation>Distância mínima da parte de baixo do bico até o fuso do eixo Y. 
Para evitar colisão entre o pórtico e os modelos, só um
modelo pode passar desta altura.</translation>
    </message>
    <message>
        <source>Model File</source>
        <translation>Arquivo de modelo</translation>
    </message>
</context>
<context>
    <name>unit</name>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>g</source>
        <translation>g</translation>
    </message>
</context>
<context>
    <name>url</name>
    <message>
        <source>&lt;a href=&quot;https://www.quovin3d.example&quot;&gt;www.quovin3d.example</source>
        <translation>&lt;a href=&quot;https://www.quovin3d.example&quot;&gt;www.quovin3d.example</translation>
    </message>
</context>
</TS>
