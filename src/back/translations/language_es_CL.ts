<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_CL" sourcelanguage="en_US">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Aumentar</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>&amp;Disminuir</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Seleccionar color</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Tono:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Saturación:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Valor:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rojo:</translation>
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
        <translation>Canal a&amp;lfa:</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>Colores &amp;básicos</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Colores personalizados</translation>
    </message>
    <message>
        <source>Cursor at %1, %2, color: %3
Press ESC to cancel</source>
        <translation>Cursor en %1, %2, color: %3
Presione ESC para cancelar</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Agregar a colores personalizados</translation>
    </message>
    <message>
        <source>Pick Screen Color</source>
        <translation>Tomar color de la pantalla</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>What&apos;s This?</source>
        <translation>¿Qué es esto?</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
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
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ya existe.
¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
No se encontró el archivo.
Verifique que el nombre del archivo sea correcto.</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mi computador</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Cambiar &amp;nombre</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Mostrar archivos &amp;ocultos</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Carpeta superior</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vista de lista</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Vista detallada</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Archivos de tipo:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
No se encontró la carpeta.
Verifique que el nombre de la carpeta sea correcto.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos; está protegido contra escritura.
¿Desea eliminarlo de todos modos?</translation>
    </message>
    <message>
        <source>Are sure you want to delete &apos;%1&apos;?</source>
        <translation>¿Está seguro de que desea eliminar &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>No se pudo eliminar la carpeta.</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Lugares recientes</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Buscar carpeta</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Mostrar </translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nueva carpeta</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Elegir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nombre de archivo:</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Buscar en:</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Crear nueva carpeta</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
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
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>count</name>
    <message>
        <source>Layers</source>
        <translation>Número de capas</translation>
    </message>
</context>
<context>
    <name>cut</name>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
</context>
<context>
    <name>def</name>
    <message>
        <source>About Quovin 3D Slicer</source>
        <translation>Acerca de Quovin 3D Slicer</translation>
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
        <translation>Conectar impresora</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Panel de control</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Weight Estimation</source>
        <translation>Estimación de peso</translation>
    </message>
    <message>
        <source>Convert image to stl</source>
        <translation>Convertir imagen a STL</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Machine Information</source>
        <translation>Información de la impresora</translation>
    </message>
    <message>
        <source>Model Gallery</source>
        <translation>Galería de modelos</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Multi-Machine Control</source>
        <translation>Control de varias impresoras</translation>
    </message>
    <message>
        <source>On Board Preferences</source>
        <translation>Preferencias en la impresora</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Reset Motherboard Completely</source>
        <translation>Restablecer placa madre por completo</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Save New Profile</source>
        <translation>Guardar nuevo perfil</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escalar</translation>
    </message>
    <message>
        <source>Select a file for loading</source>
        <translation>Seleccione un archivo para cargar</translation>
    </message>
    <message>
        <source>Select type of Machine</source>
        <translation>Seleccione el tipo de impresora</translation>
    </message>
    <message>
        <source>Select a path for saving file</source>
        <translation>Seleccione dónde guardar el archivo</translation>
    </message>
    <message>
        <source>Select Current Connection</source>
        <translation>Seleccionar conexión actual</translation>
    </message>
    <message>
        <source>Slice Information</source>
        <translation>Información del laminado</translation>
    </message>
    <message>
        <source>Supports Options</source>
        <translation>Opciones de soportes</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Actualizar firmware</translation>
    </message>
    <message>
        <source>Set View</source>
        <translation>Definir vista</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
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
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>Cargar archivo...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Ejemplos</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Archivos recientes</translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation>Borrar archivos recientes</translation>
    </message>
    <message>
        <source>Clear recent connections</source>
        <translation>Borrar conexiones recientes</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Empty Undo-Stack</source>
        <translation>Vaciar historial de deshacer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation>Distribuir todo automáticamente</translation>
    </message>
    <message>
        <source>Align Models</source>
        <translation>Alinear modelos</translation>
    </message>
    <message>
        <source>Mirror Models</source>
        <translation>Reflejar modelos</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>Reflejar X</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Reflejar Y</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>Reflejar Z</translation>
    </message>
    <message>
        <source>Repair Models</source>
        <translation>Reparar modelos</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Soportes</translation>
    </message>
    <message>
        <source>Wiping Tower</source>
        <translation>Torre de purga</translation>
    </message>
    <message>
        <source>Disconnect All Connection</source>
        <translation>Desconectar todas las conexiones</translation>
    </message>
    <message>
        <source>Recent Connections</source>
        <translation>Conexiones recientes</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Machine Type</source>
        <translation>Tipo de impresora</translation>
    </message>
    <message>
        <source>Nozzle Size</source>
        <translation>Diámetro de boquilla</translation>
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
        <translation>Vista izquierda</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>Vista derecha</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>Vista frontal</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>Vista trasera</translation>
    </message>
    <message>
        <source>Show Model Outline</source>
        <translation>Mostrar contorno del modelo</translation>
    </message>
    <message>
        <source>Show Model Slice Outline</source>
        <translation>Mostrar contorno de corte del modelo</translation>
    </message>
    <message>
        <source>Show Steep Overhang</source>
        <translation>Mostrar voladizos pronunciados</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Activar/Desactivar</translation>
    </message>
    <message>
        <source>Set Overhang Threshold</source>
        <translation>Definir umbral de voladizo</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Contenido de la ayuda</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contáctenos</translation>
    </message>
    <message>
        <source>Model Sharing</source>
        <translation>Compartir modelos</translation>
    </message>
    <message>
        <source>&amp;Homing</source>
        <translation>Ir al &amp;origen</translation>
    </message>
    <message>
        <source>Homing All</source>
        <translation>Origen de todos los ejes</translation>
    </message>
    <message>
        <source>Homing X</source>
        <translation>Origen X</translation>
    </message>
    <message>
        <source>Homing Y</source>
        <translation>Origen Y</translation>
    </message>
    <message>
        <source>Homing Z</source>
        <translation>Origen Z</translation>
    </message>
    <message>
        <source>Center Selected Models</source>
        <translation>Centrar modelos seleccionados</translation>
    </message>
    <message>
        <source>Delete Selected Models</source>
        <translation>Eliminar modelos seleccionados</translation>
    </message>
    <message>
        <source>Copy Selected Models</source>
        <translation>Copiar modelos seleccionados</translation>
    </message>
    <message>
        <source>Select All Models</source>
        <translation>Seleccionar todos los modelos</translation>
    </message>
    <message>
        <source>Choose Right Extruder To Print</source>
        <translation>Imprimir con el extrusor derecho</translation>
    </message>
    <message>
        <source>Choose Left Extruder To Print</source>
        <translation>Imprimir con el extrusor izquierdo</translation>
    </message>
    <message>
        <source>Clear Platform</source>
        <translation>Vaciar plataforma</translation>
    </message>
    <message>
        <source>Binding Models</source>
        <translation>Unir modelos</translation>
    </message>
    <message>
        <source>Unbinding Models</source>
        <translation>Separar modelos</translation>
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
        <translation>Rotar</translation>
    </message>
    <message>
        <source>On Platform</source>
        <translation>A la plataforma</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrar</translation>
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
        <translation>Volver</translation>
    </message>
    <message>
        <source>Send GCode</source>
        <translation>Enviar G-code</translation>
    </message>
    <message>
        <source>Auto Supports</source>
        <translation>Soportes automáticos</translation>
    </message>
    <message>
        <source>Clear Supports</source>
        <translation>Borrar soportes</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Center X</source>
        <translation>Centrar X</translation>
    </message>
    <message>
        <source>Center Y</source>
        <translation>Centrar Y</translation>
    </message>
    <message>
        <source>Center Z</source>
        <translation>Centrar Z</translation>
    </message>
    <message>
        <source>Make current position zero</source>
        <translation>Fijar posición actual como cero</translation>
    </message>
    <message>
        <source>LED Color</source>
        <translation>Color del LED</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Encender</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Turn on LED</source>
        <translation>Encender LED</translation>
    </message>
    <message>
        <source>Turn off LED</source>
        <translation>Apagar LED</translation>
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
        <translation>Eliminar modelo</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Add Brim</source>
        <translation>Agregar borde</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Guardar configuración</translation>
    </message>
    <message>
        <source>Add Raft</source>
        <translation>Agregar balsa</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Volver a buscar</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Omitir esta versión</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Start Slicing</source>
        <translation>Iniciar laminado</translation>
    </message>
    <message>
        <source>Stop Slicing</source>
        <translation>Detener laminado</translation>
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
        <translation>Modo espejo</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pulgadas</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pulg.</translation>
    </message>
    <message>
        <source>Keep parts in place</source>
        <translation>Mantener piezas en su lugar</translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation>Tiempo de impresión estimado</translation>
    </message>
    <message>
        <source>Estimated Material</source>
        <translation>Material estimado</translation>
    </message>
    <message>
        <source>Estimated Material Right</source>
        <translation>Material estimado derecho</translation>
    </message>
    <message>
        <source>Estimated Material Left</source>
        <translation>Material estimado izquierdo</translation>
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
        <translation>Inactiva</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>Precalentando</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Imprimiendo</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completada</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>Yendo al origen</translation>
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
        <translation>Convirtiendo imagen a STL...</translation>
    </message>
    <message>
        <source>Cutting model...</source>
        <translation>Cortando modelo...</translation>
    </message>
    <message>
        <source>Generating support structures...</source>
        <translation>Generando estructuras de soporte...</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>Cargando archivo</translation>
    </message>
    <message>
        <source>Clearing motherboard...</source>
        <translation>Borrando placa madre...</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Guardando archivo</translation>
    </message>
    <message>
        <source>Streaming printing file...</source>
        <translation>Enviando archivo...</translation>
    </message>
    <message>
        <source>Sending firmware...</source>
        <translation>Enviando firmware...</translation>
    </message>
    <message>
        <source>Slicing model...</source>
        <translation>Laminando modelo...</translation>
    </message>
    <message>
        <source>Repairing model...</source>
        <translation>Reparando modelo...</translation>
    </message>
    <message>
        <source>Split model...</source>
        <translation>Dividiendo modelo...</translation>
    </message>
    <message>
        <source>Select Serial</source>
        <translation>Seleccionar puerto serie</translation>
    </message>
    <message>
        <source>IP Address (port)</source>
        <translation>Dirección IP (puerto)</translation>
    </message>
    <message>
        <source>(Occupied)</source>
        <translation>(En uso)</translation>
    </message>
    <message>
        <source>Occupied</source>
        <translation>En uso</translation>
    </message>
    <message>
        <source>Connect Failed</source>
        <translation>Conexión fallida</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Automatic Scan</source>
        <translation>Búsqueda automática</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Machine Detail</source>
        <translation>Detalle de la impresora</translation>
    </message>
    <message>
        <source>Please wait for get file list.</source>
        <translation>Espere mientras se obtiene la lista de archivos.</translation>
    </message>
    <message>
        <source>File not obtained.</source>
        <translation>No se obtuvo el archivo.</translation>
    </message>
    <message>
        <source>No machine connected,please connect first!</source>
        <translation>No hay ninguna impresora conectada. ¡Conecte una primero!</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>Mover a</translation>
    </message>
    <message>
        <source>Move To Top</source>
        <translation>Mover al principio</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Eliminar grupo</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Cambiar nombre del grupo</translation>
    </message>
    <message>
        <source>Rename Machine</source>
        <translation>Cambiar nombre de la impresora</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Nombre del grupo</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitida</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallida</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Tipo de material</translation>
    </message>
    <message>
        <source>Material Right</source>
        <translation>Material derecho</translation>
    </message>
    <message>
        <source>Material Left</source>
        <translation>Material izquierdo</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Extrusor</translation>
    </message>
    <message>
        <source>Right Extruder</source>
        <translation>Extrusor derecho</translation>
    </message>
    <message>
        <source>Left Extruder</source>
        <translation>Extrusor izquierdo</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Balsa</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Muro</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Slice</source>
        <translation>Laminar</translation>
    </message>
    <message>
        <source>Slice Profile</source>
        <translation>Perfil de laminado</translation>
    </message>
    <message>
        <source>Layer Height Mode</source>
        <translation>Modo de altura de capa</translation>
    </message>
    <message>
        <source>Fixed Layer Height</source>
        <translation>Altura de capa fija</translation>
    </message>
    <message>
        <source>Variable Layer Height</source>
        <translation>Altura de capa variable</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>Altura de capa</translation>
    </message>
    <message>
        <source>First Layer Height</source>
        <translation>Altura de la primera capa</translation>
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
        <translation>Capas sólidas superiores</translation>
    </message>
    <message>
        <source>Bottom Solid Layers</source>
        <translation>Capas sólidas inferiores</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Fill Density</source>
        <translation>Densidad de relleno</translation>
    </message>
    <message>
        <source>Fill Pattern</source>
        <translation>Patrón de relleno</translation>
    </message>
    <message>
        <source>Combine Infill</source>
        <translation>Combinar relleno</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Líneas</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Hexágono</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triángulo</translation>
    </message>
    <message>
        <source>3D Infill</source>
        <translation>Relleno 3D</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Maximum shell speed above the support</source>
        <translation>Velocidad máxima de perímetro sobre el soporte</translation>
    </message>
    <message>
        <source>Maximum infill speed above the support</source>
        <translation>Velocidad máxima de relleno sobre el soporte</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>Velocidad de impresión</translation>
    </message>
    <message>
        <source>Travel Speed</source>
        <translation>Velocidad de desplazamiento</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Plataforma</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Automatch</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Siempre encendido</translation>
    </message>
    <message>
        <source>Always Off</source>
        <translation>Siempre apagado</translation>
    </message>
    <message>
        <source>ON (when first layer printed)</source>
        <translation>Encendido (tras imprimir la primera capa)</translation>
    </message>
    <message>
        <source>ON (while printing raft top)</source>
        <translation>Encendido (al imprimir la parte superior de la balsa)</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Extruder Temperature</source>
        <translation>Temperatura del extrusor</translation>
    </message>
    <message>
        <source>Right Extruder Temperature</source>
        <translation>Temperatura del extrusor derecho</translation>
    </message>
    <message>
        <source>Left Extruder Temperature</source>
        <translation>Temperatura del extrusor izquierdo</translation>
    </message>
    <message>
        <source>Platform Temperature</source>
        <translation>Temperatura de la plataforma</translation>
    </message>
    <message>
        <source>Chamber Temperature</source>
        <translation>Temperatura de la cámara</translation>
    </message>
    <message>
        <source>Chamber Preheat Time</source>
        <translation>Tiempo de precalentamiento de la cámara</translation>
    </message>
    <message>
        <source>Temperature Control List</source>
        <translation>Lista de control de temperatura</translation>
    </message>
    <message>
        <source>Control Module</source>
        <translation>Módulo a controlar</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Start Layer</source>
        <translation>Capa inicial</translation>
    </message>
    <message>
        <source>End Layer</source>
        <translation>Capa final</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Slow Down First Few Layers</source>
        <translation>Ralentizar las primeras capas</translation>
    </message>
    <message>
        <source>First Few Layers Max Speed</source>
        <translation>Velocidad máxima de las primeras capas</translation>
    </message>
    <message>
        <source>Slow Down For Overhangs</source>
        <translation>Ralentizar en voladizos</translation>
    </message>
    <message>
        <source>Enable &quot;Slow Down For Overhangs&quot;</source>
        <translation>Activar &quot;Ralentizar en voladizos&quot;</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;75%</source>
        <translation>Velocidad máxima con voladizo &gt;75%</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;50%</source>
        <translation>Velocidad máxima con voladizo &gt;50%</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;25%</source>
        <translation>Velocidad máxima con voladizo &gt;25%</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;10%</source>
        <translation>Velocidad máxima con voladizo &gt;10%</translation>
    </message>
    <message>
        <source>Maximum Speed When Enable Overhang Infill</source>
        <translation>Velocidad máxima con relleno en voladizo</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Aceleración</translation>
    </message>
    <message>
        <source>Default Acceleration</source>
        <translation>Aceleración predeterminada</translation>
    </message>
    <message>
        <source>Exterior Shell Acceleration</source>
        <translation>Aceleración del perímetro exterior</translation>
    </message>
    <message>
        <source>Interior Shell Acceleration</source>
        <translation>Aceleración de los perímetros interiores</translation>
    </message>
    <message>
        <source>Solid Infill Acceleration</source>
        <translation>Aceleración del relleno sólido</translation>
    </message>
    <message>
        <source>Sparse Infill Acceleration</source>
        <translation>Aceleración del relleno disperso</translation>
    </message>
    <message>
        <source>Travel Acceleration</source>
        <translation>Aceleración de desplazamiento</translation>
    </message>
    <message>
        <source>Retract Speed</source>
        <translation>Velocidad de retracción</translation>
    </message>
    <message>
        <source>Right Retract Speed</source>
        <translation>Velocidad de retracción derecha</translation>
    </message>
    <message>
        <source>Left Retract Speed</source>
        <translation>Velocidad de retracción izquierda</translation>
    </message>
    <message>
        <source>Extrude Speed</source>
        <translation>Velocidad de recuperación</translation>
    </message>
    <message>
        <source>Right Extrude Speed</source>
        <translation>Velocidad de recuperación derecha</translation>
    </message>
    <message>
        <source>Left Extrude Speed</source>
        <translation>Velocidad de recuperación izquierda</translation>
    </message>
    <message>
        <source>Extra Restart Length</source>
        <translation>Longitud extra al reanudar</translation>
    </message>
    <message>
        <source>Right Extra Restart Length</source>
        <translation>Longitud extra al reanudar derecha</translation>
    </message>
    <message>
        <source>Left Extra Restart Length</source>
        <translation>Longitud extra al reanudar izquierda</translation>
    </message>
    <message>
        <source>Retraction While Switch Extruder</source>
        <translation>Retracción al cambiar de extrusor</translation>
    </message>
    <message>
        <source>Infill Density Control</source>
        <translation>Control de densidad de relleno</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement</source>
        <translation>Refuerzo de relleno en áreas pequeñas</translation>
    </message>
    <message>
        <source>Enable Small Area Filling Reinforcement</source>
        <translation>Activar refuerzo de relleno en áreas pequeñas</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Threshold</source>
        <translation>Umbral de refuerzo en áreas pequeñas</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Width</source>
        <translation>Ancho de refuerzo en áreas pequeñas</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Density</source>
        <translation>Densidad de refuerzo en áreas pequeñas</translation>
    </message>
    <message>
        <source>Angle Between Model</source>
        <translation>Ángulo respecto al modelo</translation>
    </message>
    <message>
        <source>Cooling Fan Control</source>
        <translation>Control del ventilador de capa</translation>
    </message>
    <message>
        <source>Right Cooling Fan Control</source>
        <translation>Control del ventilador de capa derecho</translation>
    </message>
    <message>
        <source>Left Cooling Fan Control</source>
        <translation>Control del ventilador de capa izquierdo</translation>
    </message>
    <message>
        <source>Cooling Fan Default Speed</source>
        <translation>Velocidad predeterminada del ventilador de capa</translation>
    </message>
    <message>
        <source>Right Cooling Fan Default Speed</source>
        <translation>Velocidad predeterminada del ventilador derecho</translation>
    </message>
    <message>
        <source>Left Cooling Fan Default Speed</source>
        <translation>Velocidad predeterminada del ventilador izquierdo</translation>
    </message>
    <message>
        <source>Cooling Fan Control List</source>
        <translation>Lista de control del ventilador de capa</translation>
    </message>
    <message>
        <source>Right Cooling Fan Control List</source>
        <translation>Lista de control del ventilador derecho</translation>
    </message>
    <message>
        <source>Left Cooling Fan Control List</source>
        <translation>Lista de control del ventilador izquierdo</translation>
    </message>
    <message>
        <source>Back Fan Speed</source>
        <translation>Velocidad del ventilador trasero</translation>
    </message>
    <message>
        <source>Fan For Model Cooling</source>
        <translation>Ventilador de enfriamiento del modelo</translation>
    </message>
    <message>
        <source>Speed of Model Cooling Fan</source>
        <translation>Velocidad del ventilador de enfriamiento del modelo</translation>
    </message>
    <message>
        <source>Model Cooling Auxiliary Fan Control List</source>
        <translation>Lista de control del ventilador auxiliar</translation>
    </message>
    <message>
        <source>Cool Down Inactive Extruder</source>
        <translation>Enfriar el extrusor inactivo</translation>
    </message>
    <message>
        <source>Heat up Ahead of Time</source>
        <translation>Precalentar con anticipación</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Trayectoria</translation>
    </message>
    <message>
        <source>Ironing</source>
        <translation>Alisado</translation>
    </message>
    <message>
        <source>Enable Ironing</source>
        <translation>Activar alisado</translation>
    </message>
    <message>
        <source>Fuzzy Skin</source>
        <translation>Superficie difusa</translation>
    </message>
    <message>
        <source>Enable Fuzzy Skin</source>
        <translation>Activar superficie difusa</translation>
    </message>
    <message>
        <source>Fuzzy Skin Outside Only</source>
        <translation>Superficie difusa solo por fuera</translation>
    </message>
    <message>
        <source>Fuzzy Skin Thickness</source>
        <translation>Grosor de superficie difusa</translation>
    </message>
    <message>
        <source>Fuzzy Skin Point Dist</source>
        <translation>Distancia entre puntos difusos</translation>
    </message>
    <message>
        <source>Linear Advance</source>
        <translation>Avance lineal</translation>
    </message>
    <message>
        <source>K Factor</source>
        <translation>Factor K</translation>
    </message>
    <message>
        <source>Right Extruder K Factor</source>
        <translation>Factor K del extrusor derecho</translation>
    </message>
    <message>
        <source>Left Extruder K Factor</source>
        <translation>Factor K del extrusor izquierdo</translation>
    </message>
    <message>
        <source>Maximum Flow Rate</source>
        <translation>Caudal máximo</translation>
    </message>
    <message>
        <source>Material Shrinkage Compensation</source>
        <translation>Compensación de contracción del material</translation>
    </message>
    <message>
        <source>X Compensation</source>
        <translation>Compensación en X</translation>
    </message>
    <message>
        <source>Y Compensation</source>
        <translation>Compensación en Y</translation>
    </message>
    <message>
        <source>Z Compensation</source>
        <translation>Compensación en Z</translation>
    </message>
    <message>
        <source>Z Offset</source>
        <translation>Desplazamiento en Z</translation>
    </message>
    <message>
        <source>Pause At Layers</source>
        <translation>Pausa en capas</translation>
    </message>
    <message>
        <source>Pause Layers</source>
        <translation>Capas de pausa</translation>
    </message>
    <message>
        <source>Save As New</source>
        <translation>Guardar como nuevo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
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
        <translation>Nombre del perfil</translation>
    </message>
    <message>
        <source>Material Name</source>
        <translation>Nombre del material</translation>
    </message>
    <message>
        <source>Material Density</source>
        <translation>Densidad del material</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Base Print Speed</source>
        <translation>Velocidad base de impresión</translation>
    </message>
    <message>
        <source>Minimum Speed</source>
        <translation>Velocidad mínima</translation>
    </message>
    <message>
        <source>First Layer Maximum Speed</source>
        <translation>Velocidad máxima de la primera capa</translation>
    </message>
    <message>
        <source>First Layer Maximum Travel Speed</source>
        <translation>Velocidad máxima de desplazamiento en la primera capa</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>Retracción</translation>
    </message>
    <message>
        <source>Retraction Length</source>
        <translation>Longitud de retracción</translation>
    </message>
    <message>
        <source>Right Extruder Length</source>
        <translation>Longitud del extrusor derecho</translation>
    </message>
    <message>
        <source>Right Extruder Speed</source>
        <translation>Velocidad del extrusor derecho</translation>
    </message>
    <message>
        <source>Left Extruder Length</source>
        <translation>Longitud del extrusor izquierdo</translation>
    </message>
    <message>
        <source>Left Extruder Speed</source>
        <translation>Velocidad del extrusor izquierdo</translation>
    </message>
    <message>
        <source>Only Retract When Crossing Outline</source>
        <translation>Retraer solo al cruzar el contorno</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Perímetro</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>Shell Count</source>
        <translation>Número de perímetros</translation>
    </message>
    <message>
        <source>Start Points</source>
        <translation>Puntos de inicio</translation>
    </message>
    <message>
        <source>closest to specific location</source>
        <translation>más cercano a una ubicación específica</translation>
    </message>
    <message>
        <source>inner recess point</source>
        <translation>punto cóncavo interior</translation>
    </message>
    <message>
        <source>use random start points</source>
        <translation>usar puntos de inicio aleatorios</translation>
    </message>
    <message>
        <source>Start Point Acceleration</source>
        <translation>Aceleración en el punto de inicio</translation>
    </message>
    <message>
        <source>Enable Start Point Acceleration</source>
        <translation>Activar aceleración en el punto de inicio</translation>
    </message>
    <message>
        <source>Start Point Acceleration Distance</source>
        <translation>Distancia de aceleración en el punto de inicio</translation>
    </message>
    <message>
        <source>Right Extruder X</source>
        <translation>Extrusor derecho X</translation>
    </message>
    <message>
        <source>Right Extruder Y</source>
        <translation>Extrusor derecho Y</translation>
    </message>
    <message>
        <source>Left Extruder X</source>
        <translation>Extrusor izquierdo X</translation>
    </message>
    <message>
        <source>Left Extruder Y</source>
        <translation>Extrusor izquierdo Y</translation>
    </message>
    <message>
        <source>Permit optimize start points</source>
        <translation>Permitir optimizar los puntos de inicio</translation>
    </message>
    <message>
        <source>Exterior Speed</source>
        <translation>Velocidad exterior</translation>
    </message>
    <message>
        <source>Exterior Maximum Speed</source>
        <translation>Velocidad máxima exterior</translation>
    </message>
    <message>
        <source>Visible Interior Speed</source>
        <translation>Velocidad interior visible</translation>
    </message>
    <message>
        <source>Visible Interior Max Speed</source>
        <translation>Velocidad máxima interior visible</translation>
    </message>
    <message>
        <source>Invisible Interior Speed</source>
        <translation>Velocidad interior no visible</translation>
    </message>
    <message>
        <source>Invisible Interior Max Speed</source>
        <translation>Velocidad máxima interior no visible</translation>
    </message>
    <message>
        <source>Shell Print Order</source>
        <translation>Orden de impresión de perímetros</translation>
    </message>
    <message>
        <source>from inner to outer</source>
        <translation>de adentro hacia afuera</translation>
    </message>
    <message>
        <source>from outer to inner</source>
        <translation>de afuera hacia adentro</translation>
    </message>
    <message>
        <source>anti-overrush deceleration</source>
        <translation>desaceleración contra sobrepaso</translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation>Ángulo inicial</translation>
    </message>
    <message>
        <source>Cross Angle</source>
        <translation>Ángulo de cruce</translation>
    </message>
    <message>
        <source>Overlap Perimeter</source>
        <translation>Superposición con perímetros</translation>
    </message>
    <message>
        <source>Vase Mode</source>
        <translation>Modo jarrón</translation>
    </message>
    <message>
        <source>Solid Speed</source>
        <translation>Velocidad del relleno sólido</translation>
    </message>
    <message>
        <source>First Top Solid Layer Speed</source>
        <translation>Velocidad de la primera capa sólida superior</translation>
    </message>
    <message>
        <source>Sparse Speed</source>
        <translation>Velocidad del relleno disperso</translation>
    </message>
    <message>
        <source>Maximum Solid Combine</source>
        <translation>Combinación máxima de relleno sólido</translation>
    </message>
    <message>
        <source>Maximum Sparse Combine</source>
        <translation>Combinación máxima de relleno disperso</translation>
    </message>
    <message>
        <source>Combine Area Threshold</source>
        <translation>Umbral de área para combinar</translation>
    </message>
    <message>
        <source>Strength Infill</source>
        <translation>Relleno de refuerzo</translation>
    </message>
    <message>
        <source>Interval Layers</source>
        <translation>Intervalo de capas</translation>
    </message>
    <message>
        <source>Solid Layers</source>
        <translation>Capas sólidas</translation>
    </message>
    <message>
        <source>Select Extruder</source>
        <translation>Seleccionar extrusor</translation>
    </message>
    <message>
        <source>Space to Model (X/Y)</source>
        <translation>Distancia al modelo (X/Y)</translation>
    </message>
    <message>
        <source>Auto Setup Z Hop</source>
        <translation>Salto en Z automático</translation>
    </message>
    <message>
        <source>Space to Model (Z)</source>
        <translation>Distancia al modelo (Z)</translation>
    </message>
    <message>
        <source>Above Raft Extrusion Ratio</source>
        <translation>Proporción de extrusión sobre la balsa</translation>
    </message>
    <message>
        <source>Above Raft Maximum Speed</source>
        <translation>Velocidad máxima sobre la balsa</translation>
    </message>
    <message>
        <source>Space to Raft (Z)</source>
        <translation>Distancia a la balsa (Z)</translation>
    </message>
    <message>
        <source>Path Shape</source>
        <translation>Forma de la trayectoria</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>Polilínea</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Rejilla</translation>
    </message>
    <message>
        <source>Path Density</source>
        <translation>Densidad de trayectoria</translation>
    </message>
    <message>
        <source>Path Space</source>
        <translation>Separación de trayectorias</translation>
    </message>
    <message>
        <source>Path Angle</source>
        <translation>Ángulo de trayectoria</translation>
    </message>
    <message>
        <source>Support Thickness</source>
        <translation>Grosor del soporte</translation>
    </message>
    <message>
        <source>Top Solid Density</source>
        <translation>Densidad sólida superior</translation>
    </message>
    <message>
        <source>Horizontal Expansion</source>
        <translation>Expansión horizontal</translation>
    </message>
    <message>
        <source>Print Outline</source>
        <translation>Imprimir contorno</translation>
    </message>
    <message>
        <source>Raft Layers</source>
        <translation>Capas de balsa</translation>
    </message>
    <message>
        <source>Raft Density</source>
        <translation>Densidad de la balsa</translation>
    </message>
    <message>
        <source>Enable Raft</source>
        <translation>Activar balsa</translation>
    </message>
    <message>
        <source>The desired gap between object</source>
        <translation>Separación deseada con el objeto</translation>
    </message>
    <message>
        <source>Bottom Layer</source>
        <translation>Capa inferior</translation>
    </message>
    <message>
        <source>Middle Layers</source>
        <translation>Capas intermedias</translation>
    </message>
    <message>
        <source>Top Layers</source>
        <translation>Capas superiores</translation>
    </message>
    <message>
        <source>Additions</source>
        <translation>Adicionales</translation>
    </message>
    <message>
        <source>Pre-extrusion</source>
        <translation>Preextrusión</translation>
    </message>
    <message>
        <source>Enable Pre-extrusion</source>
        <translation>Activar preextrusión</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margen</translation>
    </message>
    <message>
        <source>Path Length</source>
        <translation>Longitud de trayectoria</translation>
    </message>
    <message>
        <source>Enable Wall</source>
        <translation>Activar muro</translation>
    </message>
    <message>
        <source>Generate Wall inside holes</source>
        <translation>Generar muro dentro de los agujeros</translation>
    </message>
    <message>
        <source>Enable Brim</source>
        <translation>Activar borde</translation>
    </message>
    <message>
        <source>Fully Enable</source>
        <translation>Activar siempre</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Enable By Contact Area</source>
        <translation>Activar según área de contacto</translation>
    </message>
    <message>
        <source>Max Contact Area</source>
        <translation>Área de contacto máxima</translation>
    </message>
    <message>
        <source>Brim Layers</source>
        <translation>Capas de borde</translation>
    </message>
    <message>
        <source>Generate Brim inside holes</source>
        <translation>Generar borde dentro de los agujeros</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Enfriamiento</translation>
    </message>
    <message>
        <source>Decelerate/Delay For Filament Cooling</source>
        <translation>Desacelerar/esperar para enfriar el filamento</translation>
    </message>
    <message>
        <source>Deceleration Area Threshold</source>
        <translation>Umbral para desacelerar</translation>
    </message>
    <message>
        <source>Delay Area Threshold</source>
        <translation>Umbral de área para esperar</translation>
    </message>
    <message>
        <source>Maximum Delay Time</source>
        <translation>Tiempo de espera máximo</translation>
    </message>
    <message>
        <source>Back Fan Status</source>
        <translation>Estado del ventilador trasero</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Puente</translation>
    </message>
    <message>
        <source>Enable Bridge</source>
        <translation>Activar puente</translation>
    </message>
    <message>
        <source>Bridge Area Threshold</source>
        <translation>Umbral de área de puente</translation>
    </message>
    <message>
        <source>Path Width</source>
        <translation>Ancho de trayectoria</translation>
    </message>
    <message>
        <source>Path Precision</source>
        <translation>Precisión de trayectoria</translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation>Proporción de extrusión</translation>
    </message>
    <message>
        <source>First Layer Extrusion Ratio</source>
        <translation>Proporción de extrusión de la primera capa</translation>
    </message>
    <message>
        <source>Dimensional Adjustments</source>
        <translation>Ajustes dimensionales</translation>
    </message>
    <message>
        <source>Enable Adjustments</source>
        <translation>Activar ajustes</translation>
    </message>
    <message>
        <source>External Compensation</source>
        <translation>Compensación exterior</translation>
    </message>
    <message>
        <source>Internal Compensation</source>
        <translation>Compensación interior</translation>
    </message>
    <message>
        <source>Z Hop</source>
        <translation>Salto en Z</translation>
    </message>
    <message>
        <source>Z Hop Mode</source>
        <translation>Modo de salto en Z</translation>
    </message>
    <message>
        <source>Always Enable</source>
        <translation>Activar siempre</translation>
    </message>
    <message>
        <source>Always Disable</source>
        <translation>Desactivar siempre</translation>
    </message>
    <message>
        <source>Enable When Cross Outline</source>
        <translation>Activar al cruzar el contorno</translation>
    </message>
    <message>
        <source>Z Hop Height</source>
        <translation>Altura del salto en Z</translation>
    </message>
    <message>
        <source>Z Hop Minimum Distance</source>
        <translation>Distancia mín. para salto en Z</translation>
    </message>
    <message>
        <source>Sequential Printing</source>
        <translation>Impresión secuencial</translation>
    </message>
    <message>
        <source>Enable Sequential Printing</source>
        <translation>Activar impresión secuencial</translation>
    </message>
    <message>
        <source>Nozzle Margin X</source>
        <translation>Margen de boquilla X</translation>
    </message>
    <message>
        <source>Nozzle Margin Y</source>
        <translation>Margen de boquilla Y</translation>
    </message>
    <message>
        <source>Right Nozzle Margin X</source>
        <translation>Margen de boquilla derecha X</translation>
    </message>
    <message>
        <source>Right Nozzle Margin Y</source>
        <translation>Margen de boquilla derecha Y</translation>
    </message>
    <message>
        <source>Left Nozzle Margin X</source>
        <translation>Margen de boquilla izquierda X</translation>
    </message>
    <message>
        <source>Left Nozzle Margin Y</source>
        <translation>Margen de boquilla izquierda Y</translation>
    </message>
    <message>
        <source>Gantry Height</source>
        <translation>Altura del pórtico</translation>
    </message>
    <message>
        <source>Machine Name</source>
        <translation>Nombre de la impresora</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Machine Size</source>
        <translation>Tamaño de la impresora</translation>
    </message>
    <message>
        <source>Extruder Count</source>
        <translation>Número de extrusores</translation>
    </message>
    <message>
        <source>Jog Controls</source>
        <translation>Control de movimiento</translation>
    </message>
    <message>
        <source>Jog Mode</source>
        <translation>Modo de movimiento</translation>
    </message>
    <message>
        <source>Continuous Jog</source>
        <translation>Movimiento continuo</translation>
    </message>
    <message>
        <source>X Right</source>
        <translation>X derecha</translation>
    </message>
    <message>
        <source>X Left</source>
        <translation>X izquierda</translation>
    </message>
    <message>
        <source>X/Y Speed</source>
        <translation>Velocidad X/Y</translation>
    </message>
    <message>
        <source>Z Speed</source>
        <translation>Velocidad Z</translation>
    </message>
    <message>
        <source>Limit Switch</source>
        <translation>Finales de carrera</translation>
    </message>
    <message>
        <source>X Maximum Switch</source>
        <translation>Fin de carrera X máx.</translation>
    </message>
    <message>
        <source>Y Maximum Switch</source>
        <translation>Fin de carrera Y máx.</translation>
    </message>
    <message>
        <source>Z Maximum Switch</source>
        <translation>Fin de carrera Z máx.</translation>
    </message>
    <message>
        <source>Z Minimum Switch</source>
        <translation>Fin de carrera Z mín.</translation>
    </message>
    <message>
        <source>Filament Detect</source>
        <translation>Detección de filamento</translation>
    </message>
    <message>
        <source>Filament Status</source>
        <translation>Estado del filamento</translation>
    </message>
    <message>
        <source>Filament Loaded</source>
        <translation>Filamento cargado</translation>
    </message>
    <message>
        <source>Filament Unoaded</source>
        <translation>Filamento descargado</translation>
    </message>
    <message>
        <source>Triggered</source>
        <translation>Accionado</translation>
    </message>
    <message>
        <source>Not Triggered</source>
        <translation>No accionado</translation>
    </message>
    <message>
        <source>Stepper Motor Controls</source>
        <translation>Control de motores paso a paso</translation>
    </message>
    <message>
        <source>Servo Controls</source>
        <translation>Control del servo</translation>
    </message>
    <message>
        <source>Extruder Controls</source>
        <translation>Control del extrusor</translation>
    </message>
    <message>
        <source>Motor Speed (RPM)</source>
        <translation>Velocidad del motor (RPM)</translation>
    </message>
    <message>
        <source>Extrude Duration</source>
        <translation>Duración de extrusión</translation>
    </message>
    <message>
        <source>Motor Controls</source>
        <translation>Control de motores</translation>
    </message>
    <message>
        <source>Temperature Controls</source>
        <translation>Control de temperatura</translation>
    </message>
    <message>
        <source>Temperature Plot</source>
        <translation>Gráfico de temperatura</translation>
    </message>
    <message>
        <source>When Extruder and Platform are both need to heat up, Extruder will NOT heat up until Platform reach the given temperature.</source>
        <translation>Cuando el extrusor y la plataforma deben calentarse a la vez, el extrusor NO se calentará hasta que la plataforma alcance la temperatura indicada.</translation>
    </message>
    <message>
        <source>Supports Type</source>
        <translation>Tipo de soporte</translation>
    </message>
    <message>
        <source>Treelike</source>
        <translation>En árbol</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Overhang Threshold</source>
        <translation>Umbral de voladizo</translation>
    </message>
    <message>
        <source>Post Diameter</source>
        <translation>Diámetro del poste</translation>
    </message>
    <message>
        <source>Base Diameter</source>
        <translation>Diámetro de la base</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>Altura de la base</translation>
    </message>
    <message>
        <source>Pillar Size</source>
        <translation>Tamaño del pilar</translation>
    </message>
    <message>
        <source>Touch Platform Only</source>
        <translation>Solo desde la plataforma</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Base Size</source>
        <translation>Tamaño de la base</translation>
    </message>
    <message>
        <source>Shell Thickness</source>
        <translation>Grosor de perímetros</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeña</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Color Theme</source>
        <translation>Tema de color</translation>
    </message>
    <message>
        <source>Light Theme</source>
        <translation>Tema claro</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>Tema oscuro</translation>
    </message>
    <message>
        <source>Auto layout newly-imported model</source>
        <translation>Distribuir automáticamente los modelos importados</translation>
    </message>
    <message>
        <source>Preferred Extruder</source>
        <translation>Extrusor preferido</translation>
    </message>
    <message>
        <source>Check for Updates after start up</source>
        <translation>Buscar actualizaciones al iniciar</translation>
    </message>
    <message>
        <source>Basic Mode</source>
        <translation>Modo básico</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Modo experto</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Select model from the gallery:</source>
        <translation>Seleccione un modelo de la galería:</translation>
    </message>
    <message>
        <source>The model library is empty, please click &quot;Add&quot; button to add a model.</source>
        <translation>La biblioteca de modelos está vacía. Haga clic en el botón &quot;Agregar&quot; para agregar un modelo.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Add To Platform</source>
        <translation>Agregar a la plataforma</translation>
    </message>
    <message>
        <source>Select a model for adding</source>
        <translation>Seleccione un modelo para agregar</translation>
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
        <translation>Tarro</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lámpara</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Sello</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Darker is thicker</source>
        <translation>Más oscuro es más grueso</translation>
    </message>
    <message>
        <source>Lighter is thicker</source>
        <translation>Más claro es más grueso</translation>
    </message>
    <message>
        <source>Equatorial Diameter</source>
        <translation>Diámetro ecuatorial</translation>
    </message>
    <message>
        <source>Base Thickness</source>
        <translation>Grosor de la base</translation>
    </message>
    <message>
        <source>Maximum Thickness</source>
        <translation>Grosor máximo</translation>
    </message>
    <message>
        <source>Pattern Thickness</source>
        <translation>Grosor del relieve</translation>
    </message>
    <message>
        <source>Top Solid Thickness</source>
        <translation>Grosor sólido superior</translation>
    </message>
    <message>
        <source>Bottom Solid Thickness</source>
        <translation>Grosor sólido inferior</translation>
    </message>
    <message>
        <source>Width (X)</source>
        <translation>Ancho (X)</translation>
    </message>
    <message>
        <source>Depth (Y)</source>
        <translation>Profundidad (Y)</translation>
    </message>
    <message>
        <source>Height (Z)</source>
        <translation>Altura (Z)</translation>
    </message>
    <message>
        <source>Top Diameter</source>
        <translation>Diámetro superior</translation>
    </message>
    <message>
        <source>Bottom Diameter</source>
        <translation>Diámetro inferior</translation>
    </message>
    <message>
        <source>Enable Ellipsoid</source>
        <translation>Activar elipsoide</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>bits</translation>
    </message>
    <message>
        <source>Quovin 3D Slicer is a product of Quovin 3D. All rights reserved.</source>
        <translation>Quovin 3D Slicer es un producto de Quovin 3D. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>Change Logs</source>
        <translation>Registro de cambios</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Sugerencia</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Feedback Content</source>
        <translation>Contenido del comentario</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Adjuntos</translation>
    </message>
    <message>
        <source>Send log files</source>
        <translation>Enviar archivos de registro</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>Su correo electrónico</translation>
    </message>
    <message>
        <source>Choose attached files</source>
        <translation>Elegir archivos adjuntos</translation>
    </message>
    <message>
        <source>Sending feedback now...</source>
        <translation>Enviando comentario...</translation>
    </message>
    <message>
        <source>Checking network connection...</source>
        <translation>Comprobando la conexión de red...</translation>
    </message>
    <message>
        <source>Extruder Distance</source>
        <translation>Distancia entre extrusores</translation>
    </message>
    <message>
        <source>Machine Name (32 Bytes)</source>
        <translation>Nombre de la impresora (32 bytes)</translation>
    </message>
    <message>
        <source>Please update the firmware to the latest version on the printer, otherwise the machine name modification may fail.</source>
        <translation>Actualice el firmware de la impresora a la última versión; de lo contrario, el cambio de nombre podría fallar.</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Estructura</translation>
    </message>
    <message>
        <source>Only Current Layer</source>
        <translation>Solo la capa actual</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Capas</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <source>Solid Fill</source>
        <translation>Relleno sólido</translation>
    </message>
    <message>
        <source>Inner Shell</source>
        <translation>Perímetro interior</translation>
    </message>
    <message>
        <source>Outer Shell</source>
        <translation>Perímetro exterior</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>Cerrar vista previa</translation>
    </message>
    <message>
        <source>Slice Preview</source>
        <translation>Vista previa del laminado</translation>
    </message>
    <message>
        <source>Local Save</source>
        <translation>Guardado local</translation>
    </message>
    <message>
        <source>Save To Local</source>
        <translation>Guardar localmente</translation>
    </message>
    <message>
        <source>Send To Printer</source>
        <translation>Enviar a la impresora</translation>
    </message>
    <message>
        <source>Slice File Name</source>
        <translation>Nombre del archivo laminado</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
    <message>
        <source>Gcode Filename</source>
        <translation>Nombre del archivo G-code</translation>
    </message>
    <message>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation>No hay modelos seleccionados. Seleccione un modelo para editarlo.</translation>
    </message>
    <message>
        <source>The current connection has been disconnected. Please re-select the current connection.</source>
        <translation>Se perdió la conexión actual. Vuelva a seleccionar la conexión actual.</translation>
    </message>
    <message>
        <source>Select Firmware</source>
        <translation>Seleccionar firmware</translation>
    </message>
    <message>
        <source>Please select the machine type first.</source>
        <translation>Primero seleccione el tipo de impresora.</translation>
    </message>
    <message>
        <source>Surface to Platform</source>
        <translation>Superficie a la plataforma</translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation>Separación entre modelos</translation>
    </message>
    <message>
        <source>Uniform Scaling</source>
        <translation>Escala uniforme</translation>
    </message>
    <message>
        <source>Base Information</source>
        <translation>Información básica</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>File Memory List</source>
        <translation>Archivos almacenados</translation>
    </message>
    <message>
        <source>The current camera is off</source>
        <translation>La cámara está apagada</translation>
    </message>
    <message>
        <source>Abnormal connection of camera 
 unable to display </source>
        <translation>Conexión anómala de la cámara 
 no se puede mostrar </translation>
    </message>
    <message>
        <source>Duplicate Count</source>
        <translation>Número de copias</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Current Print Layer</source>
        <translation>Capa de impresión actual</translation>
    </message>
    <message>
        <source>Something went wrong during generating supports!</source>
        <translation>¡Ocurrió un error al generar los soportes!</translation>
    </message>
    <message>
        <source>An error occurred while accessing the server.</source>
        <translation>Ocurrió un error al acceder al servidor.</translation>
    </message>
    <message>
        <source>Brims of models will overlap. Please make space between models bigger.</source>
        <translation>Los bordes de los modelos se superpondrán. Aumente la separación entre los modelos.</translation>
    </message>
    <message>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation>Una vez vaciado, no podrá deshacer ni rehacer los pasos anteriores. ¿Está seguro de que desea vaciar el historial de deshacer?</translation>
    </message>
    <message>
        <source>Do you want to abort printing?</source>
        <translation>¿Desea abortar la impresión?</translation>
    </message>
    <message>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation>Se está guardando un archivo. ¿Desea abortar la tarea?</translation>
    </message>
    <message>
        <source>Printing file is sending, do you want to abort?</source>
        <translation>Se está enviando el archivo de impresión. ¿Desea abortar?</translation>
    </message>
    <message>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation>Se está laminando. ¿Desea abortar la tarea?</translation>
    </message>
    <message>
        <source>The dual extruder wiping tower cannot print correctly on the single extruder printer, do you want to delete wiping tower?</source>
        <translation>La torre de purga para doble extrusor no se puede imprimir correctamente en una impresora de un solo extrusor. ¿Desea eliminar la torre de purga?</translation>
    </message>
    <message>
        <source>The dual extruder wiping tower cannot print correctly under the Mirror or Duplicate mode, do you want to delete wiping tower?</source>
        <translation>La torre de purga para doble extrusor no se puede imprimir correctamente en modo espejo o duplicado. ¿Desea eliminar la torre de purga?</translation>
    </message>
    <message>
        <source>Do you want to delete selected group?</source>
        <translation>¿Desea eliminar el grupo seleccionado?</translation>
    </message>
    <message>
        <source>Tips:When deleting the group, all the machines in the group will also be deleted!</source>
        <translation>Aviso: al eliminar el grupo, ¡también se eliminarán todas las impresoras que contiene!</translation>
    </message>
    <message>
        <source>Warning: Running your extruder at a high temperature for a long time may damage the extruder (Over %1). Is it continuing to slice?</source>
        <translation>Advertencia: usar el extrusor a alta temperatura (más de %1) durante mucho tiempo puede dañarlo. ¿Desea continuar con el laminado?</translation>
    </message>
    <message>
        <source>NOW extruder temperature is over %1 please make sure that the nozzle of printer is specific high-temperature nozzle; Otherwise it will cause damage to the 3D Printer. Is it continuing to slice?</source>
        <translation>La temperatura del extrusor supera ahora %1. Asegúrese de que la impresora tenga una boquilla especial para altas temperaturas; de lo contrario, la impresora 3D podría dañarse. ¿Desea continuar con el laminado?</translation>
    </message>
    <message>
        <source>The wiping tower number is be setted 2, but there is only one wiping tower added. Continuously slice for two extruders by using one wipper tower?</source>
        <translation>El número de torres de purga está fijado en 2, pero solo se agregó una. ¿Desea laminar para dos extrusores usando una sola torre de purga?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation>El archivo %1 ya existe. ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>Auto Supports will delete current supports, sure to continue?</source>
        <translation>Soportes automáticos eliminará los soportes actuales. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation>¿Está seguro de que desea quitar el perfil &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>If the model with treelike support is saved in %1 file, Quovin 3D Slicer will not able to distinguish between the original model and the support after being reloaded, which will eventually influence the printing quality. Are you sure you would do that?</source>
        <translation>Si el modelo con soporte en árbol se guarda en un archivo %1, Quovin 3D Slicer no podrá distinguir entre el modelo original y el soporte al volver a cargarlo, lo que afectará la calidad de impresión. ¿Está seguro de que desea hacerlo?</translation>
    </message>
    <message>
        <source>If the model with linear supports is saved as %1 format, the part will be saved without the supports. Are you sure you would do that?</source>
        <translation>Si el modelo con soportes lineales se guarda en formato %1, la pieza se guardará sin los soportes. ¿Está seguro de que desea hacerlo?</translation>
    </message>
    <message>
        <source>Please make sure there is a &quot;sys&quot; folder in the root directory in SD card when updating the firmware.</source>
        <translation>Al actualizar el firmware, asegúrese de que haya una carpeta &quot;sys&quot; en la raíz de la tarjeta SD.</translation>
    </message>
    <message>
        <source>Upgrading firmware might interrupt the printer&apos;s task, ensure your printer is in an idle state.</source>
        <translation>Actualizar el firmware podría interrumpir la tarea de la impresora. Asegúrese de que la impresora esté inactiva.</translation>
    </message>
    <message>
        <source>Clearing motherboard might interrupt the printer&apos;s task, ensure your printer is in an idle state.</source>
        <translation>Borrar la placa madre podría interrumpir la tarea de la impresora. Asegúrese de que la impresora esté inactiva.</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>¡Error de red!</translation>
    </message>
    <message>
        <source>Connect failed!</source>
        <translation>¡Falló la conexión!</translation>
    </message>
    <message>
        <source>Convert image to stl failed!</source>
        <translation>¡Falló la conversión de la imagen a STL!</translation>
    </message>
    <message>
        <source>Something went wrong during Cutting model!</source>
        <translation>¡Ocurrió un error al cortar el modelo!</translation>
    </message>
    <message>
        <source>The device is not available, please check.</source>
        <translation>El dispositivo no está disponible. Revíselo.</translation>
    </message>
    <message>
        <source>The extruder will collide with models when printing one at a time. Please make space between models bigger.</source>
        <translation>El extrusor chocará con los modelos al imprimirlos uno por uno. Aumente la separación entre los modelos.</translation>
    </message>
    <message>
        <source>A new version of the firmware has been downloaded, you can upgrade it now.</source>
        <translation>Se descargó una nueva versión del firmware. Puede actualizarla ahora.</translation>
    </message>
    <message>
        <source>Firmware has been uploaded, reboot your printer to complete the update.</source>
        <translation>El firmware se cargó. Reinicie la impresora para completar la actualización.</translation>
    </message>
    <message>
        <source>Firmware has successfully uploaded to the printer. Please follow the directions on the printer&apos;s display to complete the upgrade.</source>
        <translation>El firmware se cargó correctamente en la impresora. Siga las instrucciones de la pantalla de la impresora para completar la actualización.</translation>
    </message>
    <message>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation>El archivo de impresión está fuera del rango de impresión; la impresora no puede imprimirlo. </translation>
    </message>
    <message>
        <source>The gantry will collide with models when printing one at a time. Please lower the models.</source>
        <translation>El pórtico chocará con los modelos al imprimirlos uno por uno. Reduzca la altura de los modelos.</translation>
    </message>
    <message>
        <source>A group with this name already exists.</source>
        <translation>Ya existe un grupo con este nombre.</translation>
    </message>
    <message>
        <source>Profile import failed.</source>
        <translation>Falló la importación del perfil.</translation>
    </message>
    <message>
        <source>Profile import completed.</source>
        <translation>Importación del perfil completada.</translation>
    </message>
    <message>
        <source>Invalid group name entered.</source>
        <translation>El nombre de grupo ingresado no es válido.</translation>
    </message>
    <message>
        <source>Invalid profile name entered.</source>
        <translation>El nombre de perfil ingresado no es válido.</translation>
    </message>
    <message>
        <source>The setting of current layer repeats.</source>
        <translation>La configuración de la capa actual está repetida.</translation>
    </message>
    <message>
        <source>The current layer data has been set.</source>
        <translation>Se definieron los datos de la capa actual.</translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation>Falló la carga del archivo</translation>
    </message>
    <message>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC or STEP or STP.</source>
        <translation>No se pueden abrir varios archivos a la vez, salvo que sean de tipo STL, OBJ, 3MF, SLC, STEP o STP.</translation>
    </message>
    <message>
        <source>This machine is already connected.</source>
        <translation>Esta impresora ya está conectada.</translation>
    </message>
    <message>
        <source>Machine is busy, pending...</source>
        <translation>La impresora está ocupada, en espera...</translation>
    </message>
    <message>
        <source>This machine has been occupied.</source>
        <translation>Esta impresora ya está en uso.</translation>
    </message>
    <message>
        <source>Machine name can not be blank.</source>
        <translation>El nombre de la impresora no puede estar vacío.</translation>
    </message>
    <message>
        <source>The max number of group is 8.</source>
        <translation>El número máximo de grupos es 8.</translation>
    </message>
    <message>
        <source>Errors has occured to the model. You can</source>
        <translation>El modelo tiene errores. Puede elegir:</translation>
    </message>
    <message>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation>Este modelo está fuera de la plataforma. ¿Desea colocarlo sobre la plataforma?</translation>
    </message>
    <message>
        <source>X-axis print range is %1mm when printing with two extruders.</source>
        <translation>El rango de impresión en el eje X es de %1mm al imprimir con dos extrusores.</translation>
    </message>
    <message>
        <source>Continue to slice or not when the model is out of the print range after enabling any of these functions (Raft, Support Horizontal Expansion, Fuzzy Skin, External Compensation, Material Shrinkage Compensation, Z Compensation or Z Hop)?</source>
        <translation>Con alguna de estas funciones activada (Balsa, Expansión horizontal del soporte, Superficie difusa, Compensación exterior, Compensación de contracción del material, Compensación en Z o Salto en Z), el modelo queda fuera del rango de impresión. ¿Desea laminar de todos modos?</translation>
    </message>
    <message>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation>Hay modelos fuera de la plataforma. ¿Desea continuar con el laminado?</translation>
    </message>
    <message>
        <source>The model has been repaired.</source>
        <translation>El modelo se reparó.</translation>
    </message>
    <message>
        <source>The Wiping Tower is off the platform, do you want to continue slicing?</source>
        <translation>La torre de purga está fuera de la plataforma. ¿Desea continuar con el laminado?</translation>
    </message>
    <message>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation>No hay un plano de corte disponible. Primero dibuje un plano con el mouse y luego use la función Cortar.</translation>
    </message>
    <message>
        <source>No firmware available.</source>
        <translation>No hay firmware disponible.</translation>
    </message>
    <message>
        <source>No machine available.</source>
        <translation>No hay ninguna impresora disponible.</translation>
    </message>
    <message>
        <source>No machine available, please connect %1 with USB before use &quot;Update Firmware&quot; function.</source>
        <translation>No hay ninguna impresora disponible. Conecte %1 por USB antes de usar la función &quot;Actualizar firmware&quot;.</translation>
    </message>
    <message>
        <source>Printing one at a time does not support to use both extruders.</source>
        <translation>La impresión de uno en uno no permite usar ambos extrusores.</translation>
    </message>
    <message>
        <source>Printing one at a time does not support to pause at heights.</source>
        <translation>La impresión de uno en uno no permite pausas por altura.</translation>
    </message>
    <message>
        <source>Printing one at a time does not support Wiping Tower.</source>
        <translation>La impresión de uno en uno no permite la torre de purga.</translation>
    </message>
    <message>
        <source>Printing one at a time does not support Wall.</source>
        <translation>La impresión de uno en uno no permite el muro.</translation>
    </message>
    <message>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation>Falta el archivo o no se encontró ninguna aplicación para abrir el archivo %1.</translation>
    </message>
    <message>
        <source>Open image failed!</source>
        <translation>¡No se pudo abrir la imagen!</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>¡Memoria insuficiente!</translation>
    </message>
    <message>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation>¡Memoria insuficiente! Puede intentar liberar memoria con [Editar]--[Vaciar historial de deshacer].</translation>
    </message>
    <message>
        <source>Pre-extrusions of models will overlap. Please make space between models bigger.</source>
        <translation>Las preextrusiones de los modelos se superpondrán. Aumente la separación entre los modelos.</translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Ya existe un perfil con este nombre.</translation>
    </message>
    <message>
        <source>Raft is suggested to add when printing under mirror/duplicate mode to guarantee the success rate. Would you like to add a Raft?</source>
        <translation>Se recomienda agregar una balsa al imprimir en modo espejo o duplicado para asegurar el éxito de la impresión. ¿Desea agregar una balsa?</translation>
    </message>
    <message>
        <source>A Raft or Brim is suggested for fixing Treelike Supports onto the plate. Would you like to add a Raft or Brim?</source>
        <translation>Se recomienda una balsa o un borde para fijar los soportes en árbol a la plataforma. ¿Desea agregar una balsa o un borde?</translation>
    </message>
    <message>
        <source>A Raft or Brim is suggested for fixing Walls onto the plate. Would you like to add a Raft or Brim ?</source>
        <translation>Se recomienda una balsa o un borde para fijar los muros a la plataforma. ¿Desea agregar una balsa o un borde?</translation>
    </message>
    <message>
        <source>Add wall or not? Suggest that add wall to scrape oozing from idle extruder in dual extrusion printing.</source>
        <translation>¿Agregar un muro? En la impresión con doble extrusor se recomienda agregar un muro para limpiar el goteo del extrusor inactivo.</translation>
    </message>
    <message>
        <source>Dual-extrusion models will not print correctly on a single-extruder printer. Convert to print with a single extruder?</source>
        <translation>Los modelos de doble extrusión no se imprimirán correctamente en una impresora de un solo extrusor. ¿Desea convertirlos para imprimir con un solo extrusor?</translation>
    </message>
    <message>
        <source>This printer cannot support dual extruder working independently, convert to print with a single extruder?</source>
        <translation>Esta impresora no permite que los dos extrusores trabajen de forma independiente. ¿Desea convertir para imprimir con un solo extrusor?</translation>
    </message>
    <message>
        <source>Different types of supports cannot exist at the same time, do you want to delete existing supports then change supports type?</source>
        <translation>No pueden existir distintos tipos de soporte a la vez. ¿Desea eliminar los soportes existentes y cambiar el tipo de soporte?</translation>
    </message>
    <message>
        <source>Save changes to this file before closing?</source>
        <translation>¿Desea guardar los cambios de este archivo antes de cerrar?</translation>
    </message>
    <message>
        <source>Rafts of models will overlap. Please make space between models bigger.</source>
        <translation>Las balsas de los modelos se superpondrán. Aumente la separación entre los modelos.</translation>
    </message>
    <message>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation>No se pudo eliminar el archivo %1. Inténtelo de nuevo con otro nombre de archivo.</translation>
    </message>
    <message>
        <source>Something went wrong during repairing model!</source>
        <translation>¡Ocurrió un error al reparar el modelo!</translation>
    </message>
    <message>
        <source>Error occurred when clearing motherboard!</source>
        <translation>¡Ocurrió un error al borrar la placa madre!</translation>
    </message>
    <message>
        <source>Clear motherboard completed.</source>
        <translation>Borrado de la placa madre completado.</translation>
    </message>
    <message>
        <source>Save file failed</source>
        <translation>Falló el guardado del archivo</translation>
    </message>
    <message>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation>El nombre de %1 alcanza el límite de 36 bytes. Acórtelo y vuelva a cargar el archivo antes de imprimir.</translation>
    </message>
    <message>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation>El nombre del archivo supera los 36 bytes permitidos para enviarlo a la impresora 3D por USB o Wi-Fi. ¿Desea acortarlo a %1?</translation>
    </message>
    <message>
        <source>Something went wrong during sending firmware!</source>
        <translation>¡Ocurrió un error al enviar el firmware!</translation>
    </message>
    <message>
        <source>Something went wrong during sending printing file!</source>
        <translation>¡Ocurrió un error al enviar el archivo de impresión!</translation>
    </message>
    <message>
        <source>Something went wrong during slicing!</source>
        <translation>¡Ocurrió un error durante el laminado!</translation>
    </message>
    <message>
        <source>You are running the latest version of Quovin 3D Slicer.</source>
        <translation>Está usando la última versión de Quovin 3D Slicer.</translation>
    </message>
    <message>
        <source>A new version of Quovin 3D Slicer is available, would you like to download?</source>
        <translation>Hay una nueva versión de Quovin 3D Slicer disponible. ¿Desea descargarla?</translation>
    </message>
    <message>
        <source>The value of start layer need smaller than end layer.</source>
        <translation>La capa inicial debe ser menor que la capa final.</translation>
    </message>
    <message>
        <source>Quovin 3D Slicer 3.24.0 stop support Quovin 3D Varrow, please download the latest DLP Slicing Software at www.quovin3d.example.</source>
        <translation>Quovin 3D Slicer 3.24.0 ya no es compatible con Quovin 3D Varrow. Descargue el software de laminado DLP más reciente en www.quovin3d.example.</translation>
    </message>
    <message>
        <source>Supports being out of the printing range after horizontal extension, continue slicing or not?</source>
        <translation>Los soportes quedan fuera del rango de impresión tras la expansión horizontal. ¿Desea continuar con el laminado?</translation>
    </message>
    <message>
        <source>Last task is in progress, pending...</source>
        <translation>La tarea anterior está en curso, en espera...</translation>
    </message>
    <message>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation>La tarjeta TF de la impresora no tiene espacio.</translation>
    </message>
    <message>
        <source>The thickness of top/bottom layer is too thin to print well (%1mm/%2mm), do you want to slice?</source>
        <translation>La capa superior/inferior es demasiado delgada para imprimirse bien (%1mm/%2mm). ¿Desea laminar?</translation>
    </message>
    <message>
        <source>Update firmware task is in progress, pending...</source>
        <translation>La actualización de firmware está en curso, en espera...</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>¡Error desconocido!</translation>
    </message>
    <message>
        <source>Dual-extrusion gcode can&apos;t print on a single-extruder printer.</source>
        <translation>El G-code de doble extrusión no se puede imprimir en una impresora de un solo extrusor.</translation>
    </message>
    <message>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation>La tarjeta gráfica solo admite versiones antiguas de OpenGL. Se recomienda actualizar el controlador para que admita OpenGL 2.1 o superior.</translation>
    </message>
    <message>
        <source>This printer cannot support dual extruder working independently, being unable to print this gcode.</source>
        <translation>Esta impresora no permite que los dos extrusores trabajen de forma independiente, por lo que no puede imprimir este G-code.</translation>
    </message>
    <message>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation>Los modelos con soportes no admiten la función Superficie a la plataforma.</translation>
    </message>
    <message>
        <source>All connections need to be disconnected first before updating the firmware. Do you want to disconnect all connections?</source>
        <translation>Antes de actualizar el firmware hay que desconectar todas las conexiones. ¿Desea desconectarlas todas?</translation>
    </message>
    <message>
        <source>Use support in printing Vase models, may lead to printing failure because of the possible dangling internal support, continue to slice?</source>
        <translation>Usar soportes al imprimir modelos en modo jarrón puede hacer fallar la impresión por soportes internos que queden colgando. ¿Desea continuar con el laminado?</translation>
    </message>
    <message>
        <source>The filename is too long to show on %1 (30 bytes), shorten the name to &quot;%2&quot;?</source>
        <translation>El nombre del archivo es demasiado largo para mostrarse en %1 (30 bytes). ¿Desea acortarlo a &quot;%2&quot;?</translation>
    </message>
    <message>
        <source>Are you sure to stop printing?</source>
        <translation>¿Está seguro de que desea detener la impresión?</translation>
    </message>
    <message>
        <source>Please upgrade to the High Speed suite and firmware version 3.0.</source>
        <translation>Actualice al paquete High Speed y a la versión de firmware 3.0.</translation>
    </message>
    <message>
        <source>Model cannot be split.</source>
        <translation>El modelo no se puede dividir.</translation>
    </message>
    <message>
        <source>Feedback title can not be blank.</source>
        <translation>El título del comentario no puede estar vacío.</translation>
    </message>
    <message>
        <source>Feedback content can not be blank.</source>
        <translation>El contenido del comentario no puede estar vacío.</translation>
    </message>
    <message>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation>El título del comentario es demasiado largo; no puede superar %1 bytes.</translation>
    </message>
    <message>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation>El contenido del comentario es demasiado largo; no puede superar %1 bytes.</translation>
    </message>
    <message>
        <source>Can not attach more than %1 file.</source>
        <translation>No se pueden adjuntar más de %1 archivos.</translation>
    </message>
    <message>
        <source>Size of attached file can not exceed %1M.</source>
        <translation>El tamaño del archivo adjunto no puede superar %1M.</translation>
    </message>
    <message>
        <source>Errors occurred while sending feedback.</source>
        <translation>Ocurrieron errores al enviar el comentario.</translation>
    </message>
    <message>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation>Gracias por su valiosa sugerencia. Haremos mejoras de acuerdo con ella.</translation>
    </message>
    <message>
        <source>Are you sure to terminate sending feedback?</source>
        <translation>¿Está seguro de que desea cancelar el envío del comentario?</translation>
    </message>
    <message>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Puede cambiar el tipo de impresora en la barra de menús, en [Imprimir]-&gt;[Tipo de impresora].</translation>
    </message>
    <message>
        <source>Double click surface to touch build platform.</source>
        <translation>Haga doble clic en una superficie para apoyarla en la plataforma.</translation>
    </message>
    <message>
        <source>Two ranges of the per-layer setting &quot;%1&quot; share a layer. Please correct them before slicing.</source>
        <translation>Dos rangos de la configuración por capa &quot;%1&quot; comparten una capa. Corríjalos antes de laminar.</translation>
    </message>
    <message>
        <source>Some of the file could not be read and was left out: %1 faces whose points are not numbers or lie out of range, and %2 lines that could not be read.</source>
        <translation>No se pudo leer parte del archivo, que se omitió. Caras con puntos no numéricos o fuera de rango: %1. Líneas ilegibles: %2.</translation>
    </message>
    <message>
        <source>Built-in slicing profiles could not be loaded; the slicing dialogs offer only those that could:</source>
        <translation>No se pudieron cargar los perfiles de laminado integrados; los diálogos de laminado ofrecen solo los que sí se cargaron:</translation>
    </message>
    <message>
        <source>Disconnecting, please wait...</source>
        <translation>Desconectando, espere un momento...</translation>
    </message>
    <message>
        <source>Connecting, please wait...</source>
        <translation>Conectando, espere por favor...</translation>
    </message>
    <message>
        <source>Closing, please wait...</source>
        <translation>Cerrando, espere un momento...</translation>
    </message>
    <message>
        <source>The work has not ended yet. Please try again in a moment.</source>
        <translation>El trabajo aún no ha terminado. Vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>%1 was not saved: its folder does not allow new files, and a file is never written over in place, where a failed save would lose it. Please save to another folder.</source>
        <translation>No se guardó %1: su carpeta no permite crear archivos nuevos, y un archivo nunca se sobrescribe directamente, porque si el guardado fallara se perdería. Guárdelo en otra carpeta.</translation>
    </message>
    <message>
        <source>The slicing engine does not honour these settings; the job was sliced without them:
%1</source>
        <translation>El motor de laminado no aplica estas configuraciones; el trabajo se laminó sin ellas:
%1</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the file %1 cannot be written. The changes you make hold only until the program is closed.</source>
        <translation>No se pudo guardar la configuración: no se puede escribir en el archivo %1. Los cambios que haga se mantendrán solo hasta que se cierre el programa.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends before its last face, and %1 faces are missing from the model.</source>
        <translation>El archivo está incompleto: se interrumpe antes de su última cara. Caras que faltan en el modelo: %1.</translation>
    </message>
    <message>
        <source>The Wiping Tower stands on a model or its supports and would be printed through it. Do you want to continue slicing?</source>
        <translation>La torre de purga está sobre un modelo o sus soportes y se imprimiría atravesándolo. ¿Desea continuar con el laminado?</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>No se pudo leer la imagen.</translation>
    </message>
    <message>
        <source>A size of the chosen shape is zero, negative or not a number. Enter sizes greater than zero.</source>
        <translation>Una medida de la forma elegida es cero, negativa o no es un número. Ingrese medidas mayores que cero.</translation>
    </message>
    <message>
        <source>The model is too small to carry the picture: make its width and depth larger.</source>
        <translation>El modelo es demasiado pequeño para llevar la imagen: aumente su ancho y su profundidad.</translation>
    </message>
    <message>
        <source>The model is too low to carry the picture: make its height larger.</source>
        <translation>El modelo es demasiado bajo para llevar la imagen: aumente su altura.</translation>
    </message>
    <message>
        <source>The shape is too narrow to carry the picture around it: make its diameter larger.</source>
        <translation>La forma es demasiado angosta para llevar la imagen a su alrededor: aumente su diámetro.</translation>
    </message>
    <message>
        <source>The shape is too large: the picture around it would need more faces than one model can hold. Make its diameter smaller.</source>
        <translation>La forma es demasiado grande: la imagen a su alrededor necesitaría más caras de las que un modelo puede contener. Reduzca su diámetro.</translation>
    </message>
    <message>
        <source>The solid end is as thick as the whole height: make the solid thickness smaller or the height larger.</source>
        <translation>El extremo macizo es tan grueso como toda la altura: reduzca el espesor macizo o aumente la altura.</translation>
    </message>
    <message>
        <source>The wall is as thick as the radius: make the base thickness smaller or the diameter larger.</source>
        <translation>La pared es tan gruesa como el radio: reduzca el espesor de la base o aumente el diámetro.</translation>
    </message>
    <message>
        <source>%1 part(s) could not be repaired and were kept as they were.</source>
        <translation>Partes que no se pudieron reparar y se conservaron tal como estaban: %1.</translation>
    </message>
    <message>
        <source>The model has been repaired as far as possible, but it still has defects.</source>
        <translation>El modelo se reparó en la medida de lo posible, pero aún tiene defectos.</translation>
    </message>
    <message>
        <source>There is no free space left on the platform for the cut parts, so they stay where the model was.</source>
        <translation>No queda espacio libre en la plataforma para las piezas cortadas, por lo que permanecen donde estaba el modelo.</translation>
    </message>
    <message>
        <source>Save changes to the slicing profile &quot;%1&quot;?</source>
        <translation>¿Desea guardar los cambios del perfil de laminado &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Defective model: %1</source>
        <translation>Modelo con errores: %1</translation>
    </message>
    <message>
        <source>Some of the file could not be read and was left out: %1 faces whose points are not numbers or lie out of range.</source>
        <translation>No se pudo leer parte del archivo, que se omitió. Caras con puntos no numéricos o fuera de rango: %1.</translation>
    </message>
    <message>
        <source>Some of the file could not be read and was left out: %1 lines that could not be read.</source>
        <translation>No se pudo leer parte del archivo, que se omitió. Líneas ilegibles: %1.</translation>
    </message>
    <message>
        <source>The slicer cannot slice these models: they reach beyond what the machine can print.</source>
        <translation>No se pueden laminar estos modelos: sobrepasan lo que la máquina puede imprimir.</translation>
    </message>
    <message>
        <source>%1: %2 to %3 mm, beyond the plate&apos;s %4 to %5 mm</source>
        <translation>%1: de %2 a %3 mm, fuera de la plataforma, que va de %4 a %5 mm</translation>
    </message>
    <message>
        <source>Height: %1 mm, above the machine&apos;s %2 mm</source>
        <translation>Altura: %1 mm, por encima de los %2 mm de la máquina</translation>
    </message>
    <message>
        <source>Height: %1 mm, below the middle of the first layer at %2 mm</source>
        <translation>Altura: %1 mm, por debajo de la mitad de la primera capa, a %2 mm</translation>
    </message>
    <message>
        <source>No update service is configured, so there is nowhere to look for a newer version.</source>
        <translation>No hay ningún servicio de actualizaciones configurado, así que no hay dónde buscar una versión más reciente.</translation>
    </message>
    <message>
        <source>No files are stored on the printer.</source>
        <translation>No hay archivos guardados en la impresora.</translation>
    </message>
    <message>
        <source>Do you want to pause printing?</source>
        <translation>¿Desea pausar la impresión?</translation>
    </message>
    <message>
        <source>Nothing is printed between %1 and %2 mm; the parts above would print in the air.</source>
        <translation>No se imprime nada entre %1 y %2 mm; las partes de arriba se imprimirían en el aire.</translation>
    </message>
    <message>
        <source>The job has only %1 layers, so the print does not pause at these pause layers: %2</source>
        <translation>El trabajo tiene solo %1 capas, así que la impresión no se pausa en estas capas de pausa: %2</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motivo: %1</translation>
    </message>
    <message>
        <source>Another machine model</source>
        <translation>Otro modelo de máquina</translation>
    </message>
    <message>
        <source>Out of space</source>
        <translation>Sin espacio</translation>
    </message>
    <message>
        <source>Upload stopped</source>
        <translation>Envío detenido</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Conexión perdida</translation>
    </message>
    <message>
        <source>Waiting to send</source>
        <translation>Esperando su turno</translation>
    </message>
    <message>
        <source>The job did not reach these printers:</source>
        <translation>El trabajo no llegó a estas impresoras:</translation>
    </message>
    <message>
        <source>Tick the printers that are to get the job.</source>
        <translation>Marque las impresoras que deben recibir el trabajo.</translation>
    </message>
    <message>
        <source>None of the ticked printers is idle; a job goes to idle printers only.</source>
        <translation>Ninguna de las impresoras marcadas está inactiva; un trabajo solo se envía a impresoras inactivas.</translation>
    </message>
    <message>
        <source>There is no job a printer can take.</source>
        <translation>No hay ningún trabajo que una impresora pueda recibir.</translation>
    </message>
    <message>
        <source>The wiping tower cannot stand here: its base would reach beyond the platform. Click further inside the platform.</source>
        <translation>La torre de purga no puede ir aquí: su base sobresaldría de la plataforma. Haga clic más adentro de la plataforma.</translation>
    </message>
    <message>
        <source>The wiping tower cannot stand here: it would stand on a model or its supports. Click on free platform space.</source>
        <translation>La torre de purga no puede ir aquí: quedaría sobre un modelo o sus soportes. Haga clic en un espacio libre de la plataforma.</translation>
    </message>
    <message>
        <source>Copies that found no free space on the platform: %1 of %2. They stand beside the platform.</source>
        <translation>Copias que no encontraron espacio libre en la plataforma: %1 de %2. Quedan al lado de la plataforma.</translation>
    </message>
    <message>
        <source>Models that did not fit on the platform: %1 of %2. They reach beyond it.</source>
        <translation>Modelos que no cupieron en la plataforma: %1 de %2. Sobresalen de ella.</translation>
    </message>
    <message>
        <source>The cut plane does not cross the selected models, so there is nothing to cut. Move the plane into the models.</source>
        <translation>El plano de corte no atraviesa los modelos seleccionados, así que no hay nada que cortar. Mueva el plano dentro de los modelos.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>El nombre del archivo es demasiado largo.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 es una carpeta.</translation>
    </message>
    <message>
        <source>%1 cannot be written to.</source>
        <translation>No se puede escribir en %1.</translation>
    </message>
    <message>
        <source>A mail address holds a line break or an angle bracket.</source>
        <translation>Una dirección de correo contiene un salto de línea o un corchete angular.</translation>
    </message>
    <message>
        <source>No mail server is configured: %1 is a placeholder.</source>
        <translation>No hay ningún servidor de correo configurado: %1 es solo un marcador de posición.</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate cannot be trusted.</source>
        <translation>No se puede confiar en el certificado del servidor de correo.</translation>
    </message>
    <message>
        <source>The mail server refused the request (reply %1).</source>
        <translation>El servidor de correo rechazó la solicitud (respuesta %1).</translation>
    </message>
    <message>
        <source>The mail server&apos;s answer could not be understood.</source>
        <translation>No se pudo entender la respuesta del servidor de correo.</translation>
    </message>
    <message>
        <source>The mail server offers no encryption, so the password was not sent.</source>
        <translation>El servidor de correo no ofrece cifrado, por lo que no se envió la contraseña.</translation>
    </message>
    <message>
        <source>The mail server could not be reached within %1 ms.</source>
        <translation>No se pudo contactar con el servidor de correo en %1 ms.</translation>
    </message>
    <message>
        <source>The mail server did not answer within %1 ms.</source>
        <translation>El servidor de correo no respondió en %1 ms.</translation>
    </message>
    <message>
        <source>Sending the message to the mail server timed out after %1 ms.</source>
        <translation>El envío del mensaje al servidor de correo superó el tiempo límite de %1 ms.</translation>
    </message>
    <message>
        <source>The mail server refused the connection.</source>
        <translation>El servidor de correo rechazó la conexión.</translation>
    </message>
    <message>
        <source>The mail server&apos;s address could not be found.</source>
        <translation>No se encontró la dirección del servidor de correo.</translation>
    </message>
    <message>
        <source>The mail server closed the connection.</source>
        <translation>El servidor de correo cerró la conexión.</translation>
    </message>
    <message>
        <source>The connection to the mail server failed.</source>
        <translation>Falló la conexión con el servidor de correo.</translation>
    </message>
    <message>
        <source>The attached file %1 could not be read.</source>
        <translation>No se pudo leer el archivo adjunto %1.</translation>
    </message>
    <message>
        <source>Only values from %1 to %2 are possible; %3 is used.</source>
        <translation>Solo son posibles valores de %1 a %2; se usa %3.</translation>
    </message>
    <message>
        <source>Not a number: enter a value from %1 to %2.</source>
        <translation>No es un número: ingrese un valor de %1 a %2.</translation>
    </message>
    <message>
        <source>Nothing of %3 is printed between %1 and %2 mm; the parts above would print in the air.</source>
        <translation>No se imprime nada de %3 entre %1 y %2 mm; las partes de arriba se imprimirían en el aire.</translation>
    </message>
    <message>
        <source>Nothing is printed between %1 and %2 mm; the parts above stand on supports there, apart from the parts below.</source>
        <translation>No se imprime nada entre %1 y %2 mm; las partes de arriba se apoyan allí en soportes, separadas de las partes de abajo.</translation>
    </message>
    <message>
        <source>Nothing of %3 is printed between %1 and %2 mm; the parts above stand on supports there, apart from the parts below.</source>
        <translation>No se imprime nada de %3 entre %1 y %2 mm; las partes de arriba se apoyan allí en soportes, separadas de las partes de abajo.</translation>
    </message>
    <message>
        <source>Rounded to %1, the nearest value this field can hold.</source>
        <translation>Redondeado a %1, el valor más cercano que este campo puede contener.</translation>
    </message>
    <message>
        <source>%1 is not a valid network address.</source>
        <translation>%1 no es una dirección de red válida.</translation>
    </message>
    <message>
        <source>%1 refused the connection: no printer accepts connections at this port.</source>
        <translation>%1 rechazó la conexión: ninguna impresora acepta conexiones en este puerto.</translation>
    </message>
    <message>
        <source>%1 did not answer. Check the address and that the printer is switched on and in this network.</source>
        <translation>%1 no respondió. Compruebe la dirección y que la impresora esté encendida y en esta red.</translation>
    </message>
    <message>
        <source>%1 accepted the connection but did not answer as a printer: check the port.</source>
        <translation>%1 aceptó la conexión, pero no respondió como una impresora: compruebe el puerto.</translation>
    </message>
    <message>
        <source>File unreadable</source>
        <translation>Archivo ilegible</translation>
    </message>
    <message>
        <source>The print file %1 could not be read: %2</source>
        <translation>No se pudo leer el archivo de impresión %1: %2</translation>
    </message>
    <message>
        <source>The slicer cannot slice this print: it reaches beyond what the machine can print.</source>
        <translation>No se puede laminar esta impresión: sobrepasa lo que la máquina puede imprimir.</translation>
    </message>
    <message>
        <source>The wiping tower reaches beyond the plate.</source>
        <translation>La torre de purga sobresale de la plataforma.</translation>
    </message>
    <message>
        <source>The raft around the wiping tower reaches beyond the plate.</source>
        <translation>La balsa alrededor de la torre de purga sobresale de la plataforma.</translation>
    </message>
    <message>
        <source>The brim around the wiping tower reaches beyond the plate.</source>
        <translation>El borde alrededor de la torre de purga sobresale de la plataforma.</translation>
    </message>
    <message>
        <source>The skirt around the wiping tower reaches beyond the plate.</source>
        <translation>La falda alrededor de la torre de purga sobresale de la plataforma.</translation>
    </message>
    <message>
        <source>Beside the plate: %1</source>
        <translation>Fuera de la plataforma: %1</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelos</translation>
    </message>
    <message>
        <source>Skirt or Brim</source>
        <translation>Falda o borde</translation>
    </message>
    <message>
        <source>The wiping tower cannot stand here: the raft, brim or skirt the slice lays around it would reach beyond the platform. Click further inside the platform.</source>
        <translation>La torre de purga no puede ir aquí: la balsa, el borde o la falda que el laminado pone a su alrededor sobresaldrían de la plataforma. Haga clic más adentro de la plataforma.</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>The picture has too few pixels for this shape: it is %1 x %2 pixels. Use a larger picture.</source>
        <translation>La imagen tiene muy pocos píxeles para esta forma: mide %1 x %2 píxeles. Use una imagen más grande.</translation>
    </message>
    <message>
        <source>The web page %1 could not be opened: no web browser could be started.</source>
        <translation>No se pudo abrir la página web %1: no se pudo iniciar ningún navegador web.</translation>
    </message>
    <message>
        <source>Stopped reading</source>
        <translation>Dejó de leer</translation>
    </message>
    <message>
        <source>The printer took nothing for %1 s.</source>
        <translation>La impresora no recibió nada durante %1 s.</translation>
    </message>
    <message>
        <source>it kept changing while it was copied</source>
        <translation>cambió una y otra vez mientras se copiaba</translation>
    </message>
    <message>
        <source>(the part at X %1 to %2 mm, Y %3 to %4 mm)</source>
        <translation>(la parte en X de %1 a %2 mm, Y de %3 a %4 mm)</translation>
    </message>
    <message>
        <source>Between %1 and %2 mm the parts above stand on supports alone.</source>
        <translation>Entre %1 y %2 mm las partes de arriba se apoyan solo en soportes.</translation>
    </message>
    <message>
        <source>Nothing of %3 is printed between %1 and %2 mm; the parts above stand on supports alone.</source>
        <translation>No se imprime nada de %3 entre %1 y %2 mm; las partes de arriba se apoyan solo en soportes.</translation>
    </message>
    <message>
        <source>The purge line at Y %1 mm, from X %2 to %3 mm, runs under what the first layer prints, and would along the other edge of the plate too: the first layer prints over it. Move the models away from the front or back edge of the plate.</source>
        <translation>La línea de purga en Y %1 mm, de X %2 a %3 mm, pasa bajo lo que imprime la primera capa, y también lo haría en el otro borde de la plataforma: la primera capa se imprime sobre ella. Aleje los modelos del borde delantero o trasero de la plataforma.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was given up: a model it was chosen for is no longer on the platform.</source>
        <translation>No se ejecutó &quot;%1&quot;: un modelo para el que se eligió ya no está en la plataforma.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was given up: a model it was chosen for was changed meanwhile.</source>
        <translation>No se ejecutó &quot;%1&quot;: un modelo para el que se eligió cambió entretanto.</translation>
    </message>
    <message>
        <source>%1 cannot be found: it was moved or deleted since it was last opened.</source>
        <translation>No se encuentra %1: se movió o se eliminó desde la última vez que se abrió.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was given up: the platform was changed meanwhile.</source>
        <translation>No se ejecutó &quot;%1&quot;: la plataforma cambió entretanto.</translation>
    </message>
</context>
<context>
    <name>extruder</name>
    <message>
        <source>Right Cooling Temperature</source>
        <translation>Temperatura de enfriamiento derecha</translation>
    </message>
    <message>
        <source>Left Cooling Temperature</source>
        <translation>Temperatura de enfriamiento izquierda</translation>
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
        <translation>PLA conductor</translation>
    </message>
    <message>
        <source>Flexible Filament</source>
        <translation>Filamento flexible</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Madera</translation>
    </message>
</context>
<context>
    <name>motor</name>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
</context>
<context>
    <name>quality</name>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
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
        <translation>Margen</translation>
    </message>
</context>
<context>
    <name>roll</name>
    <message>
        <source>Forward</source>
        <translation>Avanzar</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Retroceder</translation>
    </message>
</context>
<context>
    <name>temp</name>
    <message>
        <source>Extruder Current</source>
        <translation>Extrusor: actual</translation>
    </message>
    <message>
        <source>Extruder Target</source>
        <translation>Extrusor: objetivo</translation>
    </message>
    <message>
        <source>Right Current</source>
        <translation>Derecho: actual</translation>
    </message>
    <message>
        <source>Right Target</source>
        <translation>Derecho: objetivo</translation>
    </message>
    <message>
        <source>Left Current</source>
        <translation>Izquierdo: actual</translation>
    </message>
    <message>
        <source>Left Target</source>
        <translation>Izquierdo: objetivo</translation>
    </message>
    <message>
        <source>Platform Current</source>
        <translation>Plataforma: actual</translation>
    </message>
    <message>
        <source>Platform Target</source>
        <translation>Plataforma: objetivo</translation>
    </message>
</context>
<context>
    <name>tip</name>
    <message>
        <source>Extruder&apos;s temperature during printing.</source>
        <translation>Temperatura del extrusor durante la impresión.</translation>
    </message>
    <message>
        <source>Appropriate temperature of build plate can improve adhesion and help
large models avoid warping.</source>
        <translation>Una temperatura adecuada de la plataforma mejora la adherencia y ayuda
a que los modelos grandes no se deformen.</translation>
    </message>
    <message>
        <source>The setting time for maintaining heat balance before starting printing,
when set to 0, the printer starts printing immediately when the get the
purpose tempurature.</source>
        <translation>Tiempo que se mantiene el equilibrio térmico antes de empezar a imprimir;
con 0, la impresora empieza a imprimir en cuanto alcanza la
temperatura objetivo.</translation>
    </message>
    <message>
        <source>Set printing temperature according to different layers for better quality.</source>
        <translation>Define la temperatura de impresión según la capa para lograr mejor calidad.</translation>
    </message>
    <message>
        <source>Select modules needed to control temperature when added, it will get work
during printing.</source>
        <translation>Seleccione los módulos cuya temperatura se controlará; una vez agregados,
se aplicarán durante la impresión.</translation>
    </message>
    <message>
        <source>Include selected temperature control start layer.</source>
        <translation>Incluye la capa inicial seleccionada del control de temperatura.</translation>
    </message>
    <message>
        <source>Include selected temperature control end layer.</source>
        <translation>Incluye la capa final seleccionada del control de temperatura.</translation>
    </message>
    <message>
        <source>Thickness of each layer. The less thickness of layers, the more time
will be used and the better model will be printed.</source>
        <translation>Grosor de cada capa. Cuanto más delgadas las capas, más tiempo
tomará la impresión y mejor será el resultado.</translation>
    </message>
    <message>
        <source>When printed with thinner layers, comparative thicker bottom layer
could improve adhesion and tolerance for non-perfect build plates.</source>
        <translation>Al imprimir con capas delgadas, una primera capa algo más gruesa
mejora la adherencia y tolera mejor las plataformas imperfectas.</translation>
    </message>
    <message>
        <source>Base speed at which extruder moves during extrusion, which is the base
value of subsequent speeds counting.</source>
        <translation>Velocidad base a la que se mueve el extrusor al extruir; es el valor
a partir del cual se calculan las demás velocidades.</translation>
    </message>
    <message>
        <source>Speed at which extruder moves when not extruding filament.</source>
        <translation>Velocidad a la que se mueve el extrusor cuando no extruye filamento.</translation>
    </message>
    <message>
        <source>The minimum movement speed during extrusion.</source>
        <translation>Velocidad mínima de movimiento durante la extrusión.</translation>
    </message>
    <message>
        <source>To limit the print speed of first layer, which will help with adhesion.
When enabling Raft, this limit will not apply.</source>
        <translation>Limita la velocidad de impresión de la primera capa, lo que ayuda a la adherencia.
Con la balsa activada, este límite no se aplica.</translation>
    </message>
    <message>
        <source>To limit the travel speed of first layer, which will help with adhesion.
When enabling Raft, this limit will not apply.</source>
        <translation>Limita la velocidad de desplazamiento en la primera capa, lo que ayuda a la adherencia.
Con la balsa activada, este límite no se aplica.</translation>
    </message>
    <message>
        <source>Slow down first few layers settings, improve successful rate; If you set
the option to 3 layers, 3 0mm/s, the speed at the layer 2 to layer 4 will
be 30mm/s The first layer is not controlled by the command; When
setting to 0, the command would not take effect.</source>
        <translation>Ralentiza las primeras capas para mejorar la tasa de éxito. Si fija
la opción en 3 capas y 30mm/s, la velocidad de la capa 2 a la capa 4
será de 30mm/s. La primera capa no se ve afectada. Con el
valor 0, la opción no tiene efecto.</translation>
    </message>
    <message>
        <source>When enabling &quot;Slow down for overhangs&quot;, extrusion lines of the wall 
will be divided into several groups according to different overhang degrees. 
And lines with different overhang degrees will be mapped to different printing speeds.</source>
        <translation>Con &quot;Ralentizar en voladizos&quot; activado, las líneas de extrusión del perímetro 
se dividen en varios grupos según su grado de voladizo. 
Cada grado de voladizo se asigna a una velocidad de impresión distinta.</translation>
    </message>
    <message>
        <source>Length of filament to be pulled back into nozzle before extruder
traveling or changing, which help prevent from stringing and oozing.</source>
        <translation>Longitud de filamento que se retrae hacia la boquilla antes de que el extrusor
se desplace o se cambie; ayuda a evitar hilos y goteo.</translation>
    </message>
    <message>
        <source>Used to reduce retraction, but stringing appears easily on top solid layer.
Choose &quot;No&quot; to avoid the issue.</source>
        <translation>Reduce las retracciones, pero es fácil que aparezcan hilos en la capa sólida superior.
Elija &quot;No&quot; para evitarlo.</translation>
    </message>
    <message>
        <source>Number of paths superimposed for building the shell, more paths make thicker shell.</source>
        <translation>Número de trayectorias superpuestas que forman el perímetro; más trayectorias dan un perímetro más grueso.</translation>
    </message>
    <message>
        <source>The maximum allowed overlap for perimeters inside a thin wall.</source>
        <translation>Superposición máxima permitida entre perímetros dentro de una pared delgada.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing outer-most perimeter.</source>
        <translation>Porcentaje de la velocidad base de impresión para el perímetro más exterior.</translation>
    </message>
    <message>
        <source>To limit the print speed of outer-most perimeter.</source>
        <translation>Limita la velocidad de impresión del perímetro más exterior.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing inner perimeters
which is visible when print done.</source>
        <translation>Porcentaje de la velocidad base de impresión para los perímetros interiores
que quedan visibles al terminar la impresión.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing inner perimeters
which is invisible when print done.</source>
        <translation>Porcentaje de la velocidad base de impresión para los perímetros interiores
que no quedan visibles al terminar la impresión.</translation>
    </message>
    <message>
        <source>Determines the rule of selecting layer start points.</source>
        <translation>Define la regla para elegir los puntos de inicio de cada capa.</translation>
    </message>
    <message>
        <source>All layer start points are aligned as close as possible to specified XY location.</source>
        <translation>Los puntos de inicio de todas las capas se alinean lo más cerca posible de la ubicación XY indicada.</translation>
    </message>
    <message>
        <source>Priority use &quot;inner recess point&quot; as the start point, or use
&quot;closest to specific location&quot; as the start point.</source>
        <translation>Usa preferentemente el &quot;punto cóncavo interior&quot; como punto de inicio; si no, usa
el &quot;más cercano a una ubicación específica&quot;.</translation>
    </message>
    <message>
        <source>Layer start points are randomly distributed all over the model.</source>
        <translation>Los puntos de inicio de las capas se reparten al azar por todo el modelo.</translation>
    </message>
    <message>
        <source>X-coordinate where all layer start points are aligned.</source>
        <translation>Coordenada X en la que se alinean los puntos de inicio de todas las capas.</translation>
    </message>
    <message>
        <source>Y-coordinate where all layer start points are aligned.</source>
        <translation>Coordenada Y en la que se alinean los puntos de inicio de todas las capas.</translation>
    </message>
    <message>
        <source>Allow to adjust start points location when needed, which select
a location as start point except &quot;closest to specific location&quot;.
Suggest to select &quot;No&quot; when printing upright reliefs.</source>
        <translation>Permite ajustar la ubicación de los puntos de inicio cuando sea necesario, eligiendo
un punto de inicio distinto de &quot;más cercano a una ubicación específica&quot;.
Se recomienda elegir &quot;No&quot; al imprimir relieves verticales.</translation>
    </message>
    <message>
        <source>Number of solid layers on the upper surface of model.</source>
        <translation>Número de capas sólidas en la superficie superior del modelo.</translation>
    </message>
    <message>
        <source>Number of solid layers on the under surface of model.</source>
        <translation>Número de capas sólidas en la superficie inferior del modelo.</translation>
    </message>
    <message>
        <source>Determines the interior solidity of the model.</source>
        <translation>Define qué tan sólido es el interior del modelo.</translation>
    </message>
    <message>
        <source>Determines the infill pattern for the interior of model. Hexagon infill is with the
highest strength while line infill is with the shortest print time. Triangle infill takes
slightly more time than line infill, but with more cohesiveness between layers.</source>
        <translation>Define el patrón de relleno del interior del modelo. El relleno hexagonal da la
mayor resistencia y el de líneas el menor tiempo de impresión. El triangular tarda
un poco más que el de líneas, pero une mejor las capas entre sí.</translation>
    </message>
    <message>
        <source>
3D Infill is a 3D spiral infill shape, generally used when infilling density is lower,
and it is recommended to turn off combined infill function.</source>
        <translation>
El relleno 3D es un relleno en espiral tridimensional, usado por lo general con densidades bajas;
se recomienda desactivar la función de combinar relleno.</translation>
    </message>
    <message>
        <source>The infill path direction of first layer (each triangle infill layer
has same path direction).</source>
        <translation>Dirección de las trayectorias de relleno de la primera capa (todas las capas
de relleno triangular tienen la misma dirección).</translation>
    </message>
    <message>
        <source>The angle between two adjacent infill layers path.</source>
        <translation>Ángulo entre las trayectorias de relleno de dos capas contiguas.</translation>
    </message>
    <message>
        <source>Percentage of extrusion width that will overlap between infill and perimeters.</source>
        <translation>Porcentaje del ancho de extrusión que se superpone entre el relleno y los perímetros.</translation>
    </message>
    <message>
        <source>It can be used to print the single layer model without seams. Under this circumstance,
the number of perimeter shells is constant to be 1, the density of infill is constant to be
0, and the number of top solid layers is default to be 0.</source>
        <translation>Sirve para imprimir modelos de una sola pared sin costuras. En este modo,
el número de perímetros queda fijo en 1, la densidad de relleno queda fija en
0 y el número de capas sólidas superiores es 0 de forma predeterminada.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing top and bottom solid infill.</source>
        <translation>Porcentaje de la velocidad base de impresión para el relleno sólido superior e inferior.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing interior infill.</source>
        <translation>Porcentaje de la velocidad base de impresión para el relleno interior.</translation>
    </message>
    <message>
        <source>This option allows to combine the overlapped infill to speed up printing.
After combined, infill will be thicker while the thickness of perimeter keeps
unchanged. And the combined layer height of Solid Infill is suggested not
more than 0.2mm.</source>
        <translation>Esta opción combina capas de relleno superpuestas para acelerar la impresión.
Tras combinarlas, el relleno es más grueso y el grosor de los perímetros no
cambia. Se recomienda que la altura combinada del relleno sólido no supere
0,2mm.</translation>
    </message>
    <message>
        <source>This option allows to combine the overlapped infill to speed up printing.
After combined, infill will be thicker while the thickness of perimeter keeps
unchanged. And the combined layer height of Sparse Infill is suggested not
more than 0.36mm.</source>
        <translation>Esta opción combina capas de relleno superpuestas para acelerar la impresión.
Tras combinarlas, el relleno es más grueso y el grosor de los perímetros no
cambia. Se recomienda que la altura combinada del relleno disperso no supere
0,36mm.</translation>
    </message>
    <message>
        <source>When printing area of an layer is smaller than the threshold area, Quovin 3D Slicer
will not do the combined infilling in this layer, to increase the printing time of
this layer and make sure filament has cooled down before printing next layer.</source>
        <translation>Si el área de impresión de una capa es menor que este umbral, Quovin 3D Slicer
no combina el relleno en esa capa, para alargar su tiempo de impresión y
asegurar que el filamento se haya enfriado antes de imprimir la capa siguiente.</translation>
    </message>
    <message>
        <source>At regular intervals layer, force several solid layers to make model more
solid. 0 means not activated.</source>
        <translation>Cada cierto intervalo de capas se fuerzan varias capas sólidas para hacer el modelo más
resistente. 0 significa desactivado.</translation>
    </message>
    <message>
        <source>The number of solid layers force added.</source>
        <translation>Número de capas sólidas que se fuerzan.</translation>
    </message>
    <message>
        <source>Add adding infill layer control command, which is helpful for strengthening
intensity of materials partly according to the need of model design. Infill flowrate
control has specific setted flowrate from start layer to end layer.</source>
        <translation>Agrega un control de relleno por capas, útil para reforzar localmente
el material según las necesidades del diseño del modelo. El control aplica
el caudal de relleno definido desde la capa inicial hasta la capa final.</translation>
    </message>
    <message>
        <source>Increase the infill density for model reinforcement when the area or width
is smaller than the set value.</source>
        <translation>Aumenta la densidad de relleno para reforzar el modelo donde el área o el ancho
es menor que el valor definido.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing linear supports.</source>
        <translation>Porcentaje de la velocidad base de impresión para los soportes lineales.</translation>
    </message>
    <message>
        <source>Determines the minimum horizontal space between model and supports,
which makes supports easier to be removed.</source>
        <translation>Define la distancia horizontal mínima entre el modelo y los soportes,
para que los soportes se retiren más fácilmente.</translation>
    </message>
    <message>
        <source>Determines the vertical space between model and supports, which makes
supports easier to be removed.</source>
        <translation>Define la distancia vertical entre el modelo y los soportes, para que
los soportes se retiren más fácilmente.</translation>
    </message>
    <message>
        <source>Determines the vertical space between Raft and supports, which makes
supports easier to remove.</source>
        <translation>Define la distancia vertical entre la balsa y los soportes, para que
los soportes se retiren más fácilmente.</translation>
    </message>
    <message>
        <source>Set path shape of linear support, polyline-shaped path is more beneficial for
support removal while grid-shaped path support structure is more stable.</source>
        <translation>Define la forma de la trayectoria del soporte lineal: la polilínea facilita
retirar el soporte, mientras que la rejilla da una estructura más estable.</translation>
    </message>
    <message>
        <source>Set support path density, the larger path density makes more stable
support, but longer printing time and more filament consumption as well.</source>
        <translation>Define la densidad de las trayectorias de soporte: más densidad da un soporte más
estable, pero también más tiempo de impresión y más consumo de filamento.</translation>
    </message>
    <message>
        <source>Determines the space between adjacent support paths. Smaller space give finer
surface supported, but take more time to print and against to supports removing.</source>
        <translation>Define la separación entre trayectorias de soporte contiguas. Menos separación da
una superficie soportada más fina, pero tarda más y dificulta retirar el soporte.</translation>
    </message>
    <message>
        <source>The angle between support printing path and the first layer infill printing path.</source>
        <translation>Ángulo entre las trayectorias de soporte y las trayectorias de relleno de la primera capa.</translation>
    </message>
    <message>
        <source>Setting higher thickness to get the more solid support, while lower thickness
result in easy-remove support.</source>
        <translation>Un grosor mayor da un soporte más sólido, mientras que un grosor menor
da un soporte fácil de retirar.</translation>
    </message>
    <message>
        <source>Solid top of linear supports will improve printing quality of interface between
model and supports, but makes supports harder to remove.</source>
        <translation>La parte superior sólida de los soportes lineales mejora la calidad de la interfaz
entre el modelo y los soportes, pero los soportes se retiran con más dificultad.</translation>
    </message>
    <message>
        <source>Extend the supports horizontally to avoid the lack of supports at the edge of the model.</source>
        <translation>Extiende los soportes horizontalmente para que no falte soporte en el borde del modelo.</translation>
    </message>
    <message>
        <source>Print ountline of line support region or not? Print outline to aviod the problem
of incomplete region with line support, otherwise it is better to strip support.</source>
        <translation>¿Imprimir el contorno de la zona de soporte lineal? El contorno evita zonas
incompletas con soporte lineal; sin él, el soporte se retira mejor.</translation>
    </message>
    <message>
        <source>The addition of a support base plate helps stabilize support printing.</source>
        <translation>Agregar una base al soporte ayuda a estabilizar su impresión.</translation>
    </message>
    <message>
        <source>The greater the density of the bottom valve, the stronger and stronger it takes, the longer the printing time required.</source>
        <translation>Cuanto mayor la densidad de la base, más firme será, pero mayor el tiempo de impresión.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing treelike support.</source>
        <translation>Porcentaje de la velocidad base de impresión para el soporte en árbol.</translation>
    </message>
    <message>
        <source>Number of paths superimposed for building treelike support shell.
More paths will generate a thicker skin.</source>
        <translation>Número de trayectorias superpuestas que forman el perímetro del soporte en árbol.
Más trayectorias dan una capa exterior más gruesa.</translation>
    </message>
    <message>
        <source>Auto setup Z Hop parameters. Lift the extruder or lower the platform
when the extruder is traveling, to avoid the tree support from being
knocked down by the extruder.</source>
        <translation>Configura automáticamente el salto en Z. Eleva el extrusor o baja la plataforma
mientras el extrusor se desplaza, para que el extrusor no derribe el
soporte en árbol.</translation>
    </message>
    <message>
        <source>Creates a raft below the model which can help with adhesion and tolerance for non-perfect build plates.</source>
        <translation>Crea una balsa bajo el modelo que mejora la adherencia y tolera mejor las plataformas imperfectas.</translation>
    </message>
    <message>
        <source>Raft offset from the outline of the model&apos;s first layer.</source>
        <translation>Distancia de la balsa respecto al contorno de la primera capa del modelo.</translation>
    </message>
    <message>
        <source>Determines the vertical space between model and raft, which makes raft easier to be removed.</source>
        <translation>Define la distancia vertical entre el modelo y la balsa, para que la balsa se retire más fácilmente.</translation>
    </message>
    <message>
        <source>Set the extrusion ratio for the first layer; the higher the extrusion ratio,
the better the first layer and the more difficult for the raft to be removed.</source>
        <translation>Define la proporción de extrusión de la primera capa; cuanto mayor la proporción,
mejor sale la primera capa y más cuesta retirar la balsa.</translation>
    </message>
    <message>
        <source>Limits the print speed of the first layer above raft to make models stick to raft better.</source>
        <translation>Limita la velocidad de impresión de la primera capa sobre la balsa para que los modelos se adhieran mejor a ella.</translation>
    </message>
    <message>
        <source>Higher bottom layer height will improve adhesion for non-perfect build plates.
When build plate temperature is high, the thicker raft also has better insulation.</source>
        <translation>Una capa inferior más alta mejora la adherencia en plataformas imperfectas.
Con la plataforma a alta temperatura, una balsa más gruesa también aísla mejor.</translation>
    </message>
    <message>
        <source>Wider bottom path width makes it easier to paste raft to the build plate,
but the wider path requires the lower printing speed.</source>
        <translation>Una trayectoria inferior más ancha hace que la balsa se adhiera más fácilmente a la plataforma,
pero exige una velocidad de impresión menor.</translation>
    </message>
    <message>
        <source>The higher filling density, the more stable the raft will paste to build
plate, the longer printing time.</source>
        <translation>Cuanto mayor la densidad de relleno, más firme se adhiere la balsa a la
plataforma y más largo es el tiempo de impresión.</translation>
    </message>
    <message>
        <source>The higher layer height, the wider extrusion, the slower printing speed
should be chosen, or extruder will not be able to extrusion in time.</source>
        <translation>Cuanto mayores sean la altura de capa y el ancho de extrusión, menor debe ser
la velocidad de impresión; si no, el extrusor no alcanzará a extruir.</translation>
    </message>
    <message>
        <source>The thickness of middle raft (transition layers).</source>
        <translation>Grosor de la capa intermedia de la balsa (capas de transición).</translation>
    </message>
    <message>
        <source>The layers of middle raft (transition layers).</source>
        <translation>Número de capas intermedias de la balsa (capas de transición).</translation>
    </message>
    <message>
        <source>The lower printing speed, the easier to paste transition layer on bottom layer,
the more printing time it will take.</source>
        <translation>Cuanto menor la velocidad de impresión, mejor se adhiere la capa de transición a la capa inferior,
pero más tiempo toma.</translation>
    </message>
    <message>
        <source>The thickness of raft top solid layers.</source>
        <translation>Grosor de las capas sólidas superiores de la balsa.</translation>
    </message>
    <message>
        <source>The layers of top raft, when build plate temperature is higher than %1,
it is recommended to print more layers to improve the thermal insulation.</source>
        <translation>Número de capas superiores de la balsa; si la plataforma está a más de %1,
se recomienda imprimir más capas para mejorar el aislamiento térmico.</translation>
    </message>
    <message>
        <source>The lower speed, the better surface finish the top raft will have, the
longer printing time.</source>
        <translation>Cuanto menor la velocidad, mejor es el acabado superficial de la parte superior de la balsa,
pero más largo el tiempo de impresión.</translation>
    </message>
    <message>
        <source>Print an extra extrusion path before model printing for stable extrusion later.</source>
        <translation>Imprime una trayectoria de extrusión adicional antes del modelo para estabilizar la extrusión.</translation>
    </message>
    <message>
        <source>Determines the spacing between pre-extrusion path and the outline of the model&apos;s first layer.</source>
        <translation>Define la separación entre la trayectoria de preextrusión y el contorno de la primera capa del modelo.</translation>
    </message>
    <message>
        <source>Determines the length of pre-extrusion path.</source>
        <translation>Define la longitud de la trayectoria de preextrusión.</translation>
    </message>
    <message>
        <source>Speed at which the filament is pre-extruded.</source>
        <translation>Velocidad a la que se preextruye el filamento.</translation>
    </message>
    <message>
        <source>Creates a wall around the model to scrape oozing from the idle extruder.
It&apos;s suggested to enable in dual extrusion printing.</source>
        <translation>Crea un muro alrededor del modelo que limpia el goteo del extrusor inactivo.
Se recomienda activarlo en la impresión con doble extrusor.</translation>
    </message>
    <message>
        <source>Number of paths superimposed for building wall. More paths will
generate a higher strength wall but take more print time.</source>
        <translation>Número de trayectorias superpuestas que forman el muro. Más trayectorias
dan un muro más resistente, pero alargan la impresión.</translation>
    </message>
    <message>
        <source>Determines the spacing between model and wall.</source>
        <translation>Define la separación entre el modelo y el muro.</translation>
    </message>
    <message>
        <source>Speed at which the wall is printed.</source>
        <translation>Velocidad a la que se imprime el muro.</translation>
    </message>
    <message>
        <source>Expand the outline of model&apos;s bottom layers to a Brim which helps
anchor the edges of the model to the plate to avoid warping.</source>
        <translation>Amplía el contorno de las capas inferiores del modelo en un borde que ayuda
a anclar los bordes del modelo a la plataforma para evitar deformaciones.</translation>
    </message>
    <message>
        <source>The contact area between the model and the build plate. If the data
lower than this value, birm will be added automatically.</source>
        <translation>Área de contacto entre el modelo y la plataforma. Si es
menor que este valor, se agrega un borde automáticamente.</translation>
    </message>
    <message>
        <source>The width of Brim, the wider brim is, the more stable it will be
the longer it will take.</source>
        <translation>Ancho del borde: cuanto más ancho, más estable,
pero más tiempo toma.</translation>
    </message>
    <message>
        <source>A smaller gap can improve the connection strength while
a larger gap will make disassembling easier.</source>
        <translation>Una separación menor mejora la unión, mientras que
una separación mayor facilita el desprendimiento.</translation>
    </message>
    <message>
        <source>The more layer of Brim the better anchoring the edges of the model,
the harder to remove.</source>
        <translation>Cuantas más capas de borde, mejor se anclan los bordes del modelo,
pero más difícil es retirarlo.</translation>
    </message>
    <message>
        <source>Speed at which the Brim is printed.</source>
        <translation>Velocidad a la que se imprime el borde.</translation>
    </message>
    <message>
        <source>The width of extrusion path. The default value is 0.4mm which equals the diameter of nozzle.</source>
        <translation>Ancho de la trayectoria de extrusión. El valor predeterminado es 0,4mm, igual al diámetro de la boquilla.</translation>
    </message>
    <message>
        <source>Determines the extrusion path resolution when model is over-detailed. The bigger the value is,
the lower path coordinate resolution is. However, the extrusion precision will be higher.</source>
        <translation>Define la resolución de las trayectorias cuando el modelo tiene demasiado detalle. Cuanto mayor el valor,
menor la resolución de las coordenadas de la trayectoria, pero mayor la precisión de la extrusión.</translation>
    </message>
    <message>
        <source>Extrusion multiplier for all extrusion movements.</source>
        <translation>Multiplicador de extrusión para todos los movimientos de extrusión.</translation>
    </message>
    <message>
        <source>Extrusion multiplier for the first layer extrusion movement.</source>
        <translation>Multiplicador de extrusión para los movimientos de extrusión de la primera capa.</translation>
    </message>
    <message>
        <source>Go over the top surface one additional time, but this time extruding very
little material. This is meant to melt the plastic on top further, creating a
smoother surface. The pressure is the nozzle chamber is kept high so that
the creases in the surface are filled with material.</source>
        <translation>Pasa una vez más sobre la superficie superior, extruyendo muy poco
material. Así se funde aún más el plástico superior y se obtiene una
superficie más lisa. La presión en la cámara de la boquilla se mantiene alta para
que las arrugas de la superficie se rellenen de material.</translation>
    </message>
    <message>
        <source>Randomly jitter while printing the outer wall, so that the surface has a
rough and fuzzy look.</source>
        <translation>Vibra al azar al imprimir el perímetro exterior, para que la superficie tenga
un aspecto áspero y difuso.</translation>
    </message>
    <message>
        <source>Jitter only the parts&apos; outlines ans not the parts&apos; holes.</source>
        <translation>Vibra solo en los contornos exteriores de las piezas y no en sus agujeros.</translation>
    </message>
    <message>
        <source>The width within which to jitter, It&apos;s advised to keep this below the outer
wall width, since the inner walls are unaltered.</source>
        <translation>Ancho dentro del cual se vibra. Se recomienda que sea menor que el ancho del
perímetro exterior, ya que los perímetros interiores no se modifican.</translation>
    </message>
    <message>
        <source>The average distance between the random points introduced on each line segment.
Note that the original points of the polygon are discarded, so a high smoothness
results in a reduction of the resolution, This value must be higher than half the Fuzzy
Skin Thickness.</source>
        <translation>Distancia media entre los puntos aleatorios agregados en cada segmento.
Los puntos originales del polígono se descartan, por lo que una suavidad alta
reduce la resolución. Este valor debe ser mayor que la mitad del Grosor
de superficie difusa.</translation>
    </message>
    <message>
        <source>This parameter refers to the nozzle&apos;s ability to extrude material in a given time.
Different materials have different parameters, and higher extrusion rates
allow for higher printing speeds.</source>
        <translation>Este parámetro indica la capacidad de la boquilla para extruir material en un tiempo dado.
Cada material tiene parámetros distintos, y un caudal de extrusión mayor
permite velocidades de impresión más altas.</translation>
    </message>
    <message>
        <source>Set up the time to turn on the cooling fan.</source>
        <translation>Define cuándo se enciende el ventilador de capa.</translation>
    </message>
    <message>
        <source>You can set different fan speed based on the different layer structure. Setting
air flow according to different model structure, improving cooling quality.</source>
        <translation>Puede definir distintas velocidades del ventilador según la estructura de cada capa.
Ajustar el flujo de aire a la estructura del modelo mejora el enfriamiento.</translation>
    </message>
    <message>
        <source>Set the status of cooling fan on the printer backboard.</source>
        <translation>Define el estado del ventilador de la parte trasera de la impresora.</translation>
    </message>
    <message>
        <source>When the print area of one layer is less than the area threshold, printer will
slow down to ensure enough time for filament cooling.</source>
        <translation>Si el área de impresión de una capa es menor que el umbral, la impresora
desacelera para dar tiempo suficiente a que el filamento se enfríe.</translation>
    </message>
    <message>
        <source>When the print area of one layer is less than the area threshold, printer will
delay printing to ensure enough time for filament cooling. Printer doesn&apos;t
delay printing for filament cooling if the Delay Area Threshold is 0.</source>
        <translation>Si el área de impresión de una capa es menor que el umbral, la impresora
espera antes de seguir imprimiendo para que el filamento se enfríe. La impresora no
espera para enfriar el filamento si el Umbral de área para esperar es 0.</translation>
    </message>
    <message>
        <source>The maximum delay time for filament cooling.</source>
        <translation>Tiempo de espera máximo para que se enfríe el filamento.</translation>
    </message>
    <message>
        <source>Compensation model %1 axis size, set positive to enlarge height
and set negative to reduce height.</source>
        <translation>Compensa el tamaño del modelo en el eje %1: un valor positivo lo agranda
y un valor negativo lo reduce.</translation>
    </message>
    <message>
        <source>Adjust extrusion paths to compensate printing error.</source>
        <translation>Ajusta las trayectorias de extrusión para compensar errores de impresión.</translation>
    </message>
    <message>
        <source>Adjust the model&apos;s outer diameter, set positive to enlarge dimension
and set negative to shrink dimension.</source>
        <translation>Ajusta el diámetro exterior del modelo: un valor positivo agranda la medida
y un valor negativo la reduce.</translation>
    </message>
    <message>
        <source>Adjust the model&apos;s inner diameter, set positive to enlarge dimension
and set negative to shrink dimension.</source>
        <translation>Ajusta el diámetro interior del modelo: un valor positivo agranda la medida
y un valor negativo la reduce.</translation>
    </message>
    <message>
        <source>Speed at which the Wiping Tower is printed.</source>
        <translation>Velocidad a la que se imprime la torre de purga.</translation>
    </message>
    <message>
        <source>Using the bottom up branch of Post to support model, it&apos;s suited to
support the irregular surface, less filament consumption.</source>
        <translation>Usa ramas de postes que crecen de abajo hacia arriba para sostener el modelo; es adecuado
para superficies irregulares y consume menos filamento.</translation>
    </message>
    <message>
        <source>Using pillar to identify the support area, those area will generate
linear supports after slice done, it&apos;s suited to support flat surface
with large area, more filament consumption.</source>
        <translation>Usa pilares para marcar la zona de soporte; en esas zonas se generan
soportes lineales al laminar. Es adecuado para superficies planas
de gran tamaño y consume más filamento.</translation>
    </message>
    <message>
        <source>The parameters used to judge whether the model surface need to generate
the supports. The higher the value, the less the supports.</source>
        <translation>Parámetro que decide si una superficie del modelo necesita
soportes. Cuanto mayor el valor, menos soportes.</translation>
    </message>
    <message>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation>Diámetro del poste de soporte: cuanto mayor el diámetro,
más resistente, pero más difícil de retirar.</translation>
    </message>
    <message>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation>Diámetro de la base del poste: cuanto mayor, mejor
se adhiere el soporte a la plataforma, pero más difícil de retirar.</translation>
    </message>
    <message>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation>Altura de la parte gruesa en la base del soporte: cuanto mayor la
altura de la base, más firme la base, pero más difícil de retirar.</translation>
    </message>
    <message>
        <source>Used to identify the widen of the support area of the pillar, the smaller
size of pillar the finer the area identification, the longer the time automatic
 support and slice, and against to manually add or delete.</source>
        <translation>Define el ancho de la zona de soporte que marca cada pilar: cuanto menor
el pilar, más fina la zona marcada, pero más tardan el soporte automático
 y el laminado, y más cuesta agregar o quitar soportes a mano.</translation>
    </message>
    <message>
        <source>Only create the supports contact with the build plate.</source>
        <translation>Crea solo los soportes que tocan la plataforma.</translation>
    </message>
    <message>
        <source>After finished cutting,the new model will be in their original position,
won&apos;t be shifted automatically anymore.</source>
        <translation>Tras cortar, los nuevos modelos quedan en su posición original
y ya no se desplazan automáticamente.</translation>
    </message>
    <message>
        <source>Optimized effect of tool path and shorten the span of tool path to
improve the effect of floating printing.</source>
        <translation>Optimiza la trayectoria de la herramienta y acorta su tramo en el aire para
mejorar la impresión de zonas en voladizo.</translation>
    </message>
    <message>
        <source>When the floating area is less than the specified threshold area,
bridge function is not available.</source>
        <translation>Si el área en el aire es menor que el umbral indicado,
la función de puente no se aplica.</translation>
    </message>
    <message>
        <source>The ratio of the bridge print speed to the reference speed.</source>
        <translation>Proporción entre la velocidad de impresión de puentes y la velocidad de referencia.</translation>
    </message>
    <message>
        <source>Lift the extruder or lower the platform when traveling to avoid
the extruder from bumping into the model.</source>
        <translation>Eleva el extrusor o baja la plataforma durante los desplazamientos para evitar
que el extrusor choque con el modelo.</translation>
    </message>
    <message>
        <source>The height at which the extruder is lifted or the platform is
lowered when the extruder is traveling.</source>
        <translation>Altura a la que se eleva el extrusor o se baja la
plataforma cuando el extrusor se desplaza.</translation>
    </message>
    <message>
        <source>When the traveling distance is less than the specified value,
the Z Hop is not performed.</source>
        <translation>Si la distancia de desplazamiento es menor que el valor indicado,
no se realiza el salto en Z.</translation>
    </message>
    <message>
        <source>Print one model completely and then print the next one. It can reduce the stringing
caused by the nozzle moving back and forth between models.</source>
        <translation>Imprime un modelo completo y luego el siguiente. Reduce los hilos
causados por el ir y venir de la boquilla entre los modelos.</translation>
    </message>
    <message>
        <source>Maximum distance from the nozzle center to the extruder border. 
In order to avoid the collision between the extruder and models, 
model spacing must be greater than this distance. If raft or brim
is enabled, the model spacing needs to be additionally increased 
by the maximum width of raft or brim.</source>
        <translation>Distancia máxima desde el centro de la boquilla hasta el borde del extrusor. 
Para evitar que el extrusor choque con los modelos, 
la separación entre modelos debe ser mayor que esta distancia. Con balsa o borde
activado, la separación entre modelos debe aumentarse además 
en el ancho máximo de la balsa o del borde.</translation>
    </message>
    <message>
        <source>The minimum distance from the bottom of the nozzle to the Y-axis screw. 
In order to avoid the collision between the gantry and models, only one
model is allowed to exceed this height.</source>
        <translation>Distancia mínima desde la parte inferior de la boquilla hasta el husillo del eje Y. 
Para evitar que el pórtico choque con los modelos, solo un
modelo puede superar esta altura.</translation>
    </message>
    <message>
        <source>Model File</source>
        <translation>Archivo de modelo</translation>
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
