<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Aumenta</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>&amp;Diminuisci</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Seleziona colore</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Tonalità:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Saturazione:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Valore:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rosso:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Verde:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>B&amp;lu:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>Canale a&amp;lfa:</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>Colori di &amp;base</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>Colori &amp;personalizzati</translation>
    </message>
    <message>
        <source>Cursor at %1, %2, color: %3
Press ESC to cancel</source>
        <translation>Cursore in %1, %2, colore: %3
Premi ESC per annullare</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Aggiungi ai colori personalizzati</translation>
    </message>
    <message>
        <source>Pick Screen Color</source>
        <translation>Preleva colore dallo schermo</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>What&apos;s This?</source>
        <translation>Che cos&apos;è?</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Vuoi sostituirlo?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
File non trovato.
Verifica che il nome del file sia corretto.</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Rinomina</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Mostra file &amp;nascosti</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Cartella superiore</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vista elenco</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Vista dettagli</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>File di tipo:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Cartella non trovata.
Verifica che il nome della cartella sia corretto.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>«%1» è protetto da scrittura.
Vuoi eliminarlo comunque?</translation>
    </message>
    <message>
        <source>Are sure you want to delete &apos;%1&apos;?</source>
        <translation>Vuoi davvero eliminare «%1»?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Impossibile eliminare la cartella.</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Posizioni recenti</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Trova cartella</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Mostra </translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nuova cartella</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Scegli</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nome file:</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Cerca in:</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Crea nuova cartella</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>count</name>
    <message>
        <source>Layers</source>
        <translation>Strati</translation>
    </message>
</context>
<context>
    <name>cut</name>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
</context>
<context>
    <name>def</name>
    <message>
        <source>About Quovin 3D Slicer</source>
        <translation>Informazioni su Quovin 3D Slicer</translation>
    </message>
    <message>
        <source>Quovin 3D Slicer</source>
        <translation>Quovin 3D Slicer</translation>
    </message>
    <message>
        <source>Connect All</source>
        <translation>Connetti tutte</translation>
    </message>
    <message>
        <source>Connect Machine</source>
        <translation>Connetti stampante</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controlla aggiornamenti</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Pannello di controllo</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Weight Estimation</source>
        <translation>Stima del peso</translation>
    </message>
    <message>
        <source>Convert image to stl</source>
        <translation>Converti immagine in STL</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Machine Information</source>
        <translation>Informazioni stampante</translation>
    </message>
    <message>
        <source>Model Gallery</source>
        <translation>Galleria modelli</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Multi-Machine Control</source>
        <translation>Controllo multi-stampante</translation>
    </message>
    <message>
        <source>On Board Preferences</source>
        <translation>Impostazioni della stampante</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Reset Motherboard Completely</source>
        <translation>Ripristino completo della scheda madre</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Save New Profile</source>
        <translation>Salva nuovo profilo</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Select a file for loading</source>
        <translation>Seleziona un file da caricare</translation>
    </message>
    <message>
        <source>Select type of Machine</source>
        <translation>Seleziona il tipo di stampante</translation>
    </message>
    <message>
        <source>Select a path for saving file</source>
        <translation>Seleziona dove salvare il file</translation>
    </message>
    <message>
        <source>Select Current Connection</source>
        <translation>Seleziona la connessione attuale</translation>
    </message>
    <message>
        <source>Slice Information</source>
        <translation>Informazioni di slicing</translation>
    </message>
    <message>
        <source>Supports Options</source>
        <translation>Opzioni supporti</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Aggiorna firmware</translation>
    </message>
    <message>
        <source>Set View</source>
        <translation>Imposta vista</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>S&amp;trumenti</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nuovo progetto</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Salva progetto</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>Carica file...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Esempi</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>File recenti</translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation>Cancella file recenti</translation>
    </message>
    <message>
        <source>Clear recent connections</source>
        <translation>Cancella connessioni recenti</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Empty Undo-Stack</source>
        <translation>Svuota cronologia annullamenti</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation>Disponi tutto automaticamente</translation>
    </message>
    <message>
        <source>Align Models</source>
        <translation>Allinea modelli</translation>
    </message>
    <message>
        <source>Mirror Models</source>
        <translation>Specchia modelli</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>Specchia X</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Specchia Y</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>Specchia Z</translation>
    </message>
    <message>
        <source>Repair Models</source>
        <translation>Ripara modelli</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Supporti</translation>
    </message>
    <message>
        <source>Wiping Tower</source>
        <translation>Torre di spurgo</translation>
    </message>
    <message>
        <source>Disconnect All Connection</source>
        <translation>Disconnetti tutte le connessioni</translation>
    </message>
    <message>
        <source>Recent Connections</source>
        <translation>Connessioni recenti</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Machine Type</source>
        <translation>Tipo di stampante</translation>
    </message>
    <message>
        <source>Nozzle Size</source>
        <translation>Diametro ugello</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Prospettica</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>Ortografica</translation>
    </message>
    <message>
        <source>Home View</source>
        <translation>Vista iniziale</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Vista dall&apos;alto</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>Vista dal basso</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>Vista da sinistra</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>Vista da destra</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>Vista frontale</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>Vista dal retro</translation>
    </message>
    <message>
        <source>Show Model Outline</source>
        <translation>Mostra contorno modello</translation>
    </message>
    <message>
        <source>Show Model Slice Outline</source>
        <translation>Mostra contorno di slicing del modello</translation>
    </message>
    <message>
        <source>Show Steep Overhang</source>
        <translation>Mostra sbalzi ripidi</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Attiva/Disattiva</translation>
    </message>
    <message>
        <source>Set Overhang Threshold</source>
        <translation>Imposta soglia di sbalzo</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Guida in linea</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contattaci</translation>
    </message>
    <message>
        <source>Model Sharing</source>
        <translation>Condivisione modelli</translation>
    </message>
    <message>
        <source>&amp;Homing</source>
        <translation>&amp;Azzeramento</translation>
    </message>
    <message>
        <source>Homing All</source>
        <translation>Azzera tutti gli assi</translation>
    </message>
    <message>
        <source>Homing X</source>
        <translation>Azzera X</translation>
    </message>
    <message>
        <source>Homing Y</source>
        <translation>Azzera Y</translation>
    </message>
    <message>
        <source>Homing Z</source>
        <translation>Azzera Z</translation>
    </message>
    <message>
        <source>Center Selected Models</source>
        <translation>Centra modelli selezionati</translation>
    </message>
    <message>
        <source>Delete Selected Models</source>
        <translation>Elimina modelli selezionati</translation>
    </message>
    <message>
        <source>Copy Selected Models</source>
        <translation>Copia modelli selezionati</translation>
    </message>
    <message>
        <source>Select All Models</source>
        <translation>Seleziona tutti i modelli</translation>
    </message>
    <message>
        <source>Choose Right Extruder To Print</source>
        <translation>Stampa con estrusore destro</translation>
    </message>
    <message>
        <source>Choose Left Extruder To Print</source>
        <translation>Stampa con estrusore sinistro</translation>
    </message>
    <message>
        <source>Clear Platform</source>
        <translation>Svuota piano</translation>
    </message>
    <message>
        <source>Binding Models</source>
        <translation>Unisci modelli</translation>
    </message>
    <message>
        <source>Unbinding Models</source>
        <translation>Separa modelli</translation>
    </message>
    <message>
        <source>Split Model</source>
        <translation>Dividi modello</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>On Platform</source>
        <translation>Sul piano</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centra</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Massimo</translation>
    </message>
    <message>
        <source>Start Cut</source>
        <translation>Avvia taglio</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Send GCode</source>
        <translation>Invia G-code</translation>
    </message>
    <message>
        <source>Auto Supports</source>
        <translation>Supporti automatici</translation>
    </message>
    <message>
        <source>Clear Supports</source>
        <translation>Cancella supporti</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arresta</translation>
    </message>
    <message>
        <source>Center X</source>
        <translation>Centra X</translation>
    </message>
    <message>
        <source>Center Y</source>
        <translation>Centra Y</translation>
    </message>
    <message>
        <source>Center Z</source>
        <translation>Centra Z</translation>
    </message>
    <message>
        <source>Make current position zero</source>
        <translation>Imposta posizione attuale come zero</translation>
    </message>
    <message>
        <source>LED Color</source>
        <translation>Colore LED</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Accendi</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Spegni</translation>
    </message>
    <message>
        <source>Turn on LED</source>
        <translation>Accendi LED</translation>
    </message>
    <message>
        <source>Turn off LED</source>
        <translation>Spegni LED</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>Ripara modello</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>Elimina modello</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Add Brim</source>
        <translation>Aggiungi brim</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Salva configurazione</translation>
    </message>
    <message>
        <source>Add Raft</source>
        <translation>Aggiungi raft</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Cerca di nuovo</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Salta questa versione</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Start Slicing</source>
        <translation>Avvia slicing</translation>
    </message>
    <message>
        <source>Stop Slicing</source>
        <translation>Interrompi slicing</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Modalità normale</translation>
    </message>
    <message>
        <source>Duplicate Mode</source>
        <translation>Modalità duplicazione</translation>
    </message>
    <message>
        <source>Mirror Mode</source>
        <translation>Modalità specchio</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Pollici</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pollici</translation>
    </message>
    <message>
        <source>Keep parts in place</source>
        <translation>Mantieni le parti in posizione</translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation>Tempo di stampa stimato</translation>
    </message>
    <message>
        <source>Estimated Material</source>
        <translation>Materiale stimato</translation>
    </message>
    <message>
        <source>Estimated Material Right</source>
        <translation>Materiale stimato destro</translation>
    </message>
    <message>
        <source>Estimated Material Left</source>
        <translation>Materiale stimato sinistro</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Metri</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Occupata</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inattiva</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>Preriscaldamento</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>In stampa</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completata</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>Azzeramento</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Converting image to stl...</source>
        <translation>Conversione dell&apos;immagine in STL...</translation>
    </message>
    <message>
        <source>Cutting model...</source>
        <translation>Taglio del modello...</translation>
    </message>
    <message>
        <source>Generating support structures...</source>
        <translation>Generazione dei supporti...</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>Caricamento del file</translation>
    </message>
    <message>
        <source>Clearing motherboard...</source>
        <translation>Ripristino della scheda madre...</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Salvataggio del file</translation>
    </message>
    <message>
        <source>Streaming printing file...</source>
        <translation>Trasferimento del file di stampa...</translation>
    </message>
    <message>
        <source>Sending firmware...</source>
        <translation>Invio del firmware...</translation>
    </message>
    <message>
        <source>Slicing model...</source>
        <translation>Slicing del modello...</translation>
    </message>
    <message>
        <source>Repairing model...</source>
        <translation>Riparazione del modello...</translation>
    </message>
    <message>
        <source>Split model...</source>
        <translation>Divisione del modello...</translation>
    </message>
    <message>
        <source>Select Serial</source>
        <translation>Seleziona porta seriale</translation>
    </message>
    <message>
        <source>IP Address (port)</source>
        <translation>Indirizzo IP (porta)</translation>
    </message>
    <message>
        <source>(Occupied)</source>
        <translation>(Occupata)</translation>
    </message>
    <message>
        <source>Occupied</source>
        <translation>Occupata</translation>
    </message>
    <message>
        <source>Connect Failed</source>
        <translation>Connessione non riuscita</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Automatic Scan</source>
        <translation>Ricerca automatica</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Machine Detail</source>
        <translation>Dettagli stampante</translation>
    </message>
    <message>
        <source>Please wait for get file list.</source>
        <translation>Attendi, recupero dell&apos;elenco dei file in corso.</translation>
    </message>
    <message>
        <source>File not obtained.</source>
        <translation>File non ottenuto.</translation>
    </message>
    <message>
        <source>No machine connected,please connect first!</source>
        <translation>Nessuna stampante connessa, connettine prima una!</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>Sposta in</translation>
    </message>
    <message>
        <source>Move To Top</source>
        <translation>Sposta in cima</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Elimina gruppo</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Rinomina gruppo</translation>
    </message>
    <message>
        <source>Rename Machine</source>
        <translation>Rinomina stampante</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nuovo gruppo</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Nome del gruppo</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Saltata</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscita</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Tipo di materiale</translation>
    </message>
    <message>
        <source>Material Right</source>
        <translation>Materiale destro</translation>
    </message>
    <message>
        <source>Material Left</source>
        <translation>Materiale sinistro</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Estrusore</translation>
    </message>
    <message>
        <source>Right Extruder</source>
        <translation>Estrusore destro</translation>
    </message>
    <message>
        <source>Left Extruder</source>
        <translation>Estrusore sinistro</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Raft</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Parete</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>Brim</translation>
    </message>
    <message>
        <source>Slice</source>
        <translation>Slicing</translation>
    </message>
    <message>
        <source>Slice Profile</source>
        <translation>Profilo di slicing</translation>
    </message>
    <message>
        <source>Layer Height Mode</source>
        <translation>Modalità altezza strato</translation>
    </message>
    <message>
        <source>Fixed Layer Height</source>
        <translation>Altezza strato fissa</translation>
    </message>
    <message>
        <source>Variable Layer Height</source>
        <translation>Altezza strato variabile</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>Altezza strato</translation>
    </message>
    <message>
        <source>First Layer Height</source>
        <translation>Altezza primo strato</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Gusci</translation>
    </message>
    <message>
        <source>Perimeter Shells</source>
        <translation>Perimetri</translation>
    </message>
    <message>
        <source>Top Solid Layers</source>
        <translation>Strati solidi superiori</translation>
    </message>
    <message>
        <source>Bottom Solid Layers</source>
        <translation>Strati solidi inferiori</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>Fill Density</source>
        <translation>Densità riempimento</translation>
    </message>
    <message>
        <source>Fill Pattern</source>
        <translation>Motivo riempimento</translation>
    </message>
    <message>
        <source>Combine Infill</source>
        <translation>Combina riempimento</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linee</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Esagono</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangolo</translation>
    </message>
    <message>
        <source>3D Infill</source>
        <translation>Riempimento 3D</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Maximum shell speed above the support</source>
        <translation>Velocità max perimetri sopra i supporti</translation>
    </message>
    <message>
        <source>Maximum infill speed above the support</source>
        <translation>Velocità max riempimento sopra i supporti</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>Velocità di stampa</translation>
    </message>
    <message>
        <source>Travel Speed</source>
        <translation>Velocità di spostamento</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Automatch</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Sempre acceso</translation>
    </message>
    <message>
        <source>Always Off</source>
        <translation>Sempre spento</translation>
    </message>
    <message>
        <source>ON (when first layer printed)</source>
        <translation>ACCESO (dopo il primo strato)</translation>
    </message>
    <message>
        <source>ON (while printing raft top)</source>
        <translation>ACCESO (durante la parte superiore del raft)</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>Extruder Temperature</source>
        <translation>Temperatura estrusore</translation>
    </message>
    <message>
        <source>Right Extruder Temperature</source>
        <translation>Temperatura estrusore destro</translation>
    </message>
    <message>
        <source>Left Extruder Temperature</source>
        <translation>Temperatura estrusore sinistro</translation>
    </message>
    <message>
        <source>Platform Temperature</source>
        <translation>Temperatura piano</translation>
    </message>
    <message>
        <source>Chamber Temperature</source>
        <translation>Temperatura camera</translation>
    </message>
    <message>
        <source>Chamber Preheat Time</source>
        <translation>Tempo di preriscaldamento camera</translation>
    </message>
    <message>
        <source>Temperature Control List</source>
        <translation>Temperature per strato</translation>
    </message>
    <message>
        <source>Control Module</source>
        <translation>Modulo di controllo</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Start Layer</source>
        <translation>Strato iniziale</translation>
    </message>
    <message>
        <source>End Layer</source>
        <translation>Strato finale</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Strato</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Slow Down First Few Layers</source>
        <translation>Rallenta i primi strati</translation>
    </message>
    <message>
        <source>First Few Layers Max Speed</source>
        <translation>Velocità max primi strati</translation>
    </message>
    <message>
        <source>Slow Down For Overhangs</source>
        <translation>Rallenta sugli sbalzi</translation>
    </message>
    <message>
        <source>Enable &quot;Slow Down For Overhangs&quot;</source>
        <translation>Attiva «Rallenta sugli sbalzi»</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;75%</source>
        <translation>Velocità max con sbalzo &gt;75%</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;50%</source>
        <translation>Velocità max con sbalzo &gt;50%</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;25%</source>
        <translation>Velocità max con sbalzo &gt;25%</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;10%</source>
        <translation>Velocità max con sbalzo &gt;10%</translation>
    </message>
    <message>
        <source>Maximum Speed When Enable Overhang Infill</source>
        <translation>Velocità max riempimento a sbalzo</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Accelerazione</translation>
    </message>
    <message>
        <source>Default Acceleration</source>
        <translation>Accelerazione predefinita</translation>
    </message>
    <message>
        <source>Exterior Shell Acceleration</source>
        <translation>Accelerazione perimetro esterno</translation>
    </message>
    <message>
        <source>Interior Shell Acceleration</source>
        <translation>Accelerazione perimetri interni</translation>
    </message>
    <message>
        <source>Solid Infill Acceleration</source>
        <translation>Accelerazione riempimento solido</translation>
    </message>
    <message>
        <source>Sparse Infill Acceleration</source>
        <translation>Accelerazione riempimento</translation>
    </message>
    <message>
        <source>Travel Acceleration</source>
        <translation>Accelerazione spostamenti</translation>
    </message>
    <message>
        <source>Retract Speed</source>
        <translation>Velocità di retrazione</translation>
    </message>
    <message>
        <source>Right Retract Speed</source>
        <translation>Velocità di retrazione destra</translation>
    </message>
    <message>
        <source>Left Retract Speed</source>
        <translation>Velocità di retrazione sinistra</translation>
    </message>
    <message>
        <source>Extrude Speed</source>
        <translation>Velocità di estrusione</translation>
    </message>
    <message>
        <source>Right Extrude Speed</source>
        <translation>Velocità di estrusione destra</translation>
    </message>
    <message>
        <source>Left Extrude Speed</source>
        <translation>Velocità di estrusione sinistra</translation>
    </message>
    <message>
        <source>Extra Restart Length</source>
        <translation>Lunghezza extra alla ripresa</translation>
    </message>
    <message>
        <source>Right Extra Restart Length</source>
        <translation>Lunghezza extra alla ripresa destra</translation>
    </message>
    <message>
        <source>Left Extra Restart Length</source>
        <translation>Lunghezza extra alla ripresa sinistra</translation>
    </message>
    <message>
        <source>Retraction While Switch Extruder</source>
        <translation>Retrazione al cambio estrusore</translation>
    </message>
    <message>
        <source>Infill Density Control</source>
        <translation>Densità riempimento per strato</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement</source>
        <translation>Rinforzo delle aree piccole</translation>
    </message>
    <message>
        <source>Enable Small Area Filling Reinforcement</source>
        <translation>Attiva rinforzo delle aree piccole</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Threshold</source>
        <translation>Soglia rinforzo aree piccole</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Width</source>
        <translation>Larghezza rinforzo aree piccole</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Density</source>
        <translation>Densità rinforzo aree piccole</translation>
    </message>
    <message>
        <source>Angle Between Model</source>
        <translation>Angolo rispetto al modello</translation>
    </message>
    <message>
        <source>Cooling Fan Control</source>
        <translation>Controllo ventola</translation>
    </message>
    <message>
        <source>Right Cooling Fan Control</source>
        <translation>Controllo ventola destra</translation>
    </message>
    <message>
        <source>Left Cooling Fan Control</source>
        <translation>Controllo ventola sinistra</translation>
    </message>
    <message>
        <source>Cooling Fan Default Speed</source>
        <translation>Velocità predefinita ventola</translation>
    </message>
    <message>
        <source>Right Cooling Fan Default Speed</source>
        <translation>Velocità predefinita ventola destra</translation>
    </message>
    <message>
        <source>Left Cooling Fan Default Speed</source>
        <translation>Velocità predefinita ventola sinistra</translation>
    </message>
    <message>
        <source>Cooling Fan Control List</source>
        <translation>Velocità ventola per strato</translation>
    </message>
    <message>
        <source>Right Cooling Fan Control List</source>
        <translation>Velocità ventola destra per strato</translation>
    </message>
    <message>
        <source>Left Cooling Fan Control List</source>
        <translation>Velocità ventola sinistra per strato</translation>
    </message>
    <message>
        <source>Back Fan Speed</source>
        <translation>Velocità ventola posteriore</translation>
    </message>
    <message>
        <source>Fan For Model Cooling</source>
        <translation>Ventola di raffreddamento modello</translation>
    </message>
    <message>
        <source>Speed of Model Cooling Fan</source>
        <translation>Velocità ventola modello</translation>
    </message>
    <message>
        <source>Model Cooling Auxiliary Fan Control List</source>
        <translation>Ventola ausiliaria per strato</translation>
    </message>
    <message>
        <source>Cool Down Inactive Extruder</source>
        <translation>Raffredda estrusore inattivo</translation>
    </message>
    <message>
        <source>Heat up Ahead of Time</source>
        <translation>Riscalda in anticipo</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Ironing</source>
        <translation>Stiratura</translation>
    </message>
    <message>
        <source>Enable Ironing</source>
        <translation>Attiva stiratura</translation>
    </message>
    <message>
        <source>Fuzzy Skin</source>
        <translation>Superficie ruvida</translation>
    </message>
    <message>
        <source>Enable Fuzzy Skin</source>
        <translation>Attiva superficie ruvida</translation>
    </message>
    <message>
        <source>Fuzzy Skin Outside Only</source>
        <translation>Superficie ruvida solo all&apos;esterno</translation>
    </message>
    <message>
        <source>Fuzzy Skin Thickness</source>
        <translation>Spessore superficie ruvida</translation>
    </message>
    <message>
        <source>Fuzzy Skin Point Dist</source>
        <translation>Distanza punti superficie ruvida</translation>
    </message>
    <message>
        <source>Linear Advance</source>
        <translation>Linear Advance</translation>
    </message>
    <message>
        <source>K Factor</source>
        <translation>Fattore K</translation>
    </message>
    <message>
        <source>Right Extruder K Factor</source>
        <translation>Fattore K estrusore destro</translation>
    </message>
    <message>
        <source>Left Extruder K Factor</source>
        <translation>Fattore K estrusore sinistro</translation>
    </message>
    <message>
        <source>Maximum Flow Rate</source>
        <translation>Portata massima</translation>
    </message>
    <message>
        <source>Material Shrinkage Compensation</source>
        <translation>Compensazione del ritiro del materiale</translation>
    </message>
    <message>
        <source>X Compensation</source>
        <translation>Compensazione X</translation>
    </message>
    <message>
        <source>Y Compensation</source>
        <translation>Compensazione Y</translation>
    </message>
    <message>
        <source>Z Compensation</source>
        <translation>Compensazione Z</translation>
    </message>
    <message>
        <source>Z Offset</source>
        <translation>Offset Z</translation>
    </message>
    <message>
        <source>Pause At Layers</source>
        <translation>Pausa agli strati</translation>
    </message>
    <message>
        <source>Pause Layers</source>
        <translation>Strati di pausa</translation>
    </message>
    <message>
        <source>Save As New</source>
        <translation>Salva come nuovo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Nome profilo</translation>
    </message>
    <message>
        <source>Material Name</source>
        <translation>Nome materiale</translation>
    </message>
    <message>
        <source>Material Density</source>
        <translation>Densità materiale</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Base Print Speed</source>
        <translation>Velocità di stampa base</translation>
    </message>
    <message>
        <source>Minimum Speed</source>
        <translation>Velocità minima</translation>
    </message>
    <message>
        <source>First Layer Maximum Speed</source>
        <translation>Velocità max primo strato</translation>
    </message>
    <message>
        <source>First Layer Maximum Travel Speed</source>
        <translation>Velocità di spostamento max primo strato</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>Retrazione</translation>
    </message>
    <message>
        <source>Retraction Length</source>
        <translation>Lunghezza di retrazione</translation>
    </message>
    <message>
        <source>Right Extruder Length</source>
        <translation>Lunghezza estrusore destro</translation>
    </message>
    <message>
        <source>Right Extruder Speed</source>
        <translation>Velocità estrusore destro</translation>
    </message>
    <message>
        <source>Left Extruder Length</source>
        <translation>Lunghezza estrusore sinistro</translation>
    </message>
    <message>
        <source>Left Extruder Speed</source>
        <translation>Velocità estrusore sinistro</translation>
    </message>
    <message>
        <source>Only Retract When Crossing Outline</source>
        <translation>Retrai solo attraversando i contorni</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Perimetro</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Shell Count</source>
        <translation>Numero di linee</translation>
    </message>
    <message>
        <source>Start Points</source>
        <translation>Punti di inizio</translation>
    </message>
    <message>
        <source>closest to specific location</source>
        <translation>il più vicino a una posizione</translation>
    </message>
    <message>
        <source>inner recess point</source>
        <translation>punto di rientranza interna</translation>
    </message>
    <message>
        <source>use random start points</source>
        <translation>punti di inizio casuali</translation>
    </message>
    <message>
        <source>Start Point Acceleration</source>
        <translation>Accelerazione al punto di inizio</translation>
    </message>
    <message>
        <source>Enable Start Point Acceleration</source>
        <translation>Attiva accelerazione al punto di inizio</translation>
    </message>
    <message>
        <source>Start Point Acceleration Distance</source>
        <translation>Distanza di accelerazione al punto di inizio</translation>
    </message>
    <message>
        <source>Right Extruder X</source>
        <translation>Estrusore destro X</translation>
    </message>
    <message>
        <source>Right Extruder Y</source>
        <translation>Estrusore destro Y</translation>
    </message>
    <message>
        <source>Left Extruder X</source>
        <translation>Estrusore sinistro X</translation>
    </message>
    <message>
        <source>Left Extruder Y</source>
        <translation>Estrusore sinistro Y</translation>
    </message>
    <message>
        <source>Permit optimize start points</source>
        <translation>Consenti ottimizzazione punti di inizio</translation>
    </message>
    <message>
        <source>Exterior Speed</source>
        <translation>Velocità esterna</translation>
    </message>
    <message>
        <source>Exterior Maximum Speed</source>
        <translation>Velocità max esterna</translation>
    </message>
    <message>
        <source>Visible Interior Speed</source>
        <translation>Velocità interna visibile</translation>
    </message>
    <message>
        <source>Visible Interior Max Speed</source>
        <translation>Velocità max interna visibile</translation>
    </message>
    <message>
        <source>Invisible Interior Speed</source>
        <translation>Velocità interna nascosta</translation>
    </message>
    <message>
        <source>Invisible Interior Max Speed</source>
        <translation>Velocità max interna nascosta</translation>
    </message>
    <message>
        <source>Shell Print Order</source>
        <translation>Ordine di stampa dei perimetri</translation>
    </message>
    <message>
        <source>from inner to outer</source>
        <translation>dall&apos;interno verso l&apos;esterno</translation>
    </message>
    <message>
        <source>from outer to inner</source>
        <translation>dall&apos;esterno verso l&apos;interno</translation>
    </message>
    <message>
        <source>anti-overrush deceleration</source>
        <translation>decelerazione anti-sovraelongazione</translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation>Angolo iniziale</translation>
    </message>
    <message>
        <source>Cross Angle</source>
        <translation>Angolo di incrocio</translation>
    </message>
    <message>
        <source>Overlap Perimeter</source>
        <translation>Sovrapposizione perimetri</translation>
    </message>
    <message>
        <source>Vase Mode</source>
        <translation>Modalità vaso</translation>
    </message>
    <message>
        <source>Solid Speed</source>
        <translation>Velocità solido</translation>
    </message>
    <message>
        <source>First Top Solid Layer Speed</source>
        <translation>Velocità primo strato solido superiore</translation>
    </message>
    <message>
        <source>Sparse Speed</source>
        <translation>Velocità riempimento</translation>
    </message>
    <message>
        <source>Maximum Solid Combine</source>
        <translation>Combinazione max solido</translation>
    </message>
    <message>
        <source>Maximum Sparse Combine</source>
        <translation>Combinazione max riempimento</translation>
    </message>
    <message>
        <source>Combine Area Threshold</source>
        <translation>Soglia area di combinazione</translation>
    </message>
    <message>
        <source>Strength Infill</source>
        <translation>Riempimento di rinforzo</translation>
    </message>
    <message>
        <source>Interval Layers</source>
        <translation>Intervallo di strati</translation>
    </message>
    <message>
        <source>Solid Layers</source>
        <translation>Strati solidi</translation>
    </message>
    <message>
        <source>Select Extruder</source>
        <translation>Seleziona estrusore</translation>
    </message>
    <message>
        <source>Space to Model (X/Y)</source>
        <translation>Distanza dal modello (X/Y)</translation>
    </message>
    <message>
        <source>Auto Setup Z Hop</source>
        <translation>Sollevamento Z automatico</translation>
    </message>
    <message>
        <source>Space to Model (Z)</source>
        <translation>Distanza dal modello (Z)</translation>
    </message>
    <message>
        <source>Above Raft Extrusion Ratio</source>
        <translation>Rapporto di estrusione sopra il raft</translation>
    </message>
    <message>
        <source>Above Raft Maximum Speed</source>
        <translation>Velocità max sopra il raft</translation>
    </message>
    <message>
        <source>Space to Raft (Z)</source>
        <translation>Distanza dal raft (Z)</translation>
    </message>
    <message>
        <source>Path Shape</source>
        <translation>Forma del percorso</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>Zigzag</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Griglia</translation>
    </message>
    <message>
        <source>Path Density</source>
        <translation>Densità del percorso</translation>
    </message>
    <message>
        <source>Path Space</source>
        <translation>Spaziatura del percorso</translation>
    </message>
    <message>
        <source>Path Angle</source>
        <translation>Angolo del percorso</translation>
    </message>
    <message>
        <source>Support Thickness</source>
        <translation>Spessore supporti</translation>
    </message>
    <message>
        <source>Top Solid Density</source>
        <translation>Densità superiore solida</translation>
    </message>
    <message>
        <source>Horizontal Expansion</source>
        <translation>Espansione orizzontale</translation>
    </message>
    <message>
        <source>Print Outline</source>
        <translation>Stampa contorno</translation>
    </message>
    <message>
        <source>Raft Layers</source>
        <translation>Strati del raft</translation>
    </message>
    <message>
        <source>Raft Density</source>
        <translation>Densità del raft</translation>
    </message>
    <message>
        <source>Enable Raft</source>
        <translation>Attiva raft</translation>
    </message>
    <message>
        <source>The desired gap between object</source>
        <translation>Distanza desiderata dall&apos;oggetto</translation>
    </message>
    <message>
        <source>Bottom Layer</source>
        <translation>Strato inferiore</translation>
    </message>
    <message>
        <source>Middle Layers</source>
        <translation>Strati intermedi</translation>
    </message>
    <message>
        <source>Top Layers</source>
        <translation>Strati superiori</translation>
    </message>
    <message>
        <source>Additions</source>
        <translation>Aggiunte</translation>
    </message>
    <message>
        <source>Pre-extrusion</source>
        <translation>Pre-estrusione</translation>
    </message>
    <message>
        <source>Enable Pre-extrusion</source>
        <translation>Attiva pre-estrusione</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margine</translation>
    </message>
    <message>
        <source>Path Length</source>
        <translation>Lunghezza percorso</translation>
    </message>
    <message>
        <source>Enable Wall</source>
        <translation>Attiva parete</translation>
    </message>
    <message>
        <source>Generate Wall inside holes</source>
        <translation>Genera parete nei fori</translation>
    </message>
    <message>
        <source>Enable Brim</source>
        <translation>Attiva brim</translation>
    </message>
    <message>
        <source>Fully Enable</source>
        <translation>Attiva completamente</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Enable By Contact Area</source>
        <translation>Attiva in base all&apos;area di contatto</translation>
    </message>
    <message>
        <source>Max Contact Area</source>
        <translation>Area di contatto max</translation>
    </message>
    <message>
        <source>Brim Layers</source>
        <translation>Strati del brim</translation>
    </message>
    <message>
        <source>Generate Brim inside holes</source>
        <translation>Genera brim nei fori</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Raffreddamento</translation>
    </message>
    <message>
        <source>Decelerate/Delay For Filament Cooling</source>
        <translation>Rallenta/Attendi per raffreddare il filamento</translation>
    </message>
    <message>
        <source>Deceleration Area Threshold</source>
        <translation>Soglia area di rallentamento</translation>
    </message>
    <message>
        <source>Delay Area Threshold</source>
        <translation>Soglia area di attesa</translation>
    </message>
    <message>
        <source>Maximum Delay Time</source>
        <translation>Attesa massima</translation>
    </message>
    <message>
        <source>Back Fan Status</source>
        <translation>Stato ventola posteriore</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Ponte</translation>
    </message>
    <message>
        <source>Enable Bridge</source>
        <translation>Attiva ponti</translation>
    </message>
    <message>
        <source>Bridge Area Threshold</source>
        <translation>Soglia area ponti</translation>
    </message>
    <message>
        <source>Path Width</source>
        <translation>Larghezza percorso</translation>
    </message>
    <message>
        <source>Path Precision</source>
        <translation>Precisione percorso</translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation>Rapporto di estrusione</translation>
    </message>
    <message>
        <source>First Layer Extrusion Ratio</source>
        <translation>Rapporto di estrusione primo strato</translation>
    </message>
    <message>
        <source>Dimensional Adjustments</source>
        <translation>Regolazioni dimensionali</translation>
    </message>
    <message>
        <source>Enable Adjustments</source>
        <translation>Attiva regolazioni</translation>
    </message>
    <message>
        <source>External Compensation</source>
        <translation>Compensazione esterna</translation>
    </message>
    <message>
        <source>Internal Compensation</source>
        <translation>Compensazione interna</translation>
    </message>
    <message>
        <source>Z Hop</source>
        <translation>Sollevamento Z</translation>
    </message>
    <message>
        <source>Z Hop Mode</source>
        <translation>Modalità sollevamento Z</translation>
    </message>
    <message>
        <source>Always Enable</source>
        <translation>Sempre attivo</translation>
    </message>
    <message>
        <source>Always Disable</source>
        <translation>Sempre disattivo</translation>
    </message>
    <message>
        <source>Enable When Cross Outline</source>
        <translation>Attivo attraversando i contorni</translation>
    </message>
    <message>
        <source>Z Hop Height</source>
        <translation>Altezza sollevamento Z</translation>
    </message>
    <message>
        <source>Z Hop Minimum Distance</source>
        <translation>Distanza minima sollevamento Z</translation>
    </message>
    <message>
        <source>Sequential Printing</source>
        <translation>Stampa sequenziale</translation>
    </message>
    <message>
        <source>Enable Sequential Printing</source>
        <translation>Attiva stampa sequenziale</translation>
    </message>
    <message>
        <source>Nozzle Margin X</source>
        <translation>Margine ugello X</translation>
    </message>
    <message>
        <source>Nozzle Margin Y</source>
        <translation>Margine ugello Y</translation>
    </message>
    <message>
        <source>Right Nozzle Margin X</source>
        <translation>Margine ugello destro X</translation>
    </message>
    <message>
        <source>Right Nozzle Margin Y</source>
        <translation>Margine ugello destro Y</translation>
    </message>
    <message>
        <source>Left Nozzle Margin X</source>
        <translation>Margine ugello sinistro X</translation>
    </message>
    <message>
        <source>Left Nozzle Margin Y</source>
        <translation>Margine ugello sinistro Y</translation>
    </message>
    <message>
        <source>Gantry Height</source>
        <translation>Altezza portale</translation>
    </message>
    <message>
        <source>Machine Name</source>
        <translation>Nome stampante</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versione firmware</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>Machine Size</source>
        <translation>Dimensioni stampante</translation>
    </message>
    <message>
        <source>Extruder Count</source>
        <translation>Numero di estrusori</translation>
    </message>
    <message>
        <source>Jog Controls</source>
        <translation>Movimento manuale</translation>
    </message>
    <message>
        <source>Jog Mode</source>
        <translation>Modalità di movimento</translation>
    </message>
    <message>
        <source>Continuous Jog</source>
        <translation>Movimento continuo</translation>
    </message>
    <message>
        <source>X Right</source>
        <translation>X destra</translation>
    </message>
    <message>
        <source>X Left</source>
        <translation>X sinistra</translation>
    </message>
    <message>
        <source>X/Y Speed</source>
        <translation>Velocità X/Y</translation>
    </message>
    <message>
        <source>Z Speed</source>
        <translation>Velocità Z</translation>
    </message>
    <message>
        <source>Limit Switch</source>
        <translation>Finecorsa</translation>
    </message>
    <message>
        <source>X Maximum Switch</source>
        <translation>Finecorsa X max</translation>
    </message>
    <message>
        <source>Y Maximum Switch</source>
        <translation>Finecorsa Y max</translation>
    </message>
    <message>
        <source>Z Maximum Switch</source>
        <translation>Finecorsa Z max</translation>
    </message>
    <message>
        <source>Z Minimum Switch</source>
        <translation>Finecorsa Z min</translation>
    </message>
    <message>
        <source>Filament Detect</source>
        <translation>Rilevamento filamento</translation>
    </message>
    <message>
        <source>Filament Status</source>
        <translation>Stato filamento</translation>
    </message>
    <message>
        <source>Filament Loaded</source>
        <translation>Filamento caricato</translation>
    </message>
    <message>
        <source>Filament Unoaded</source>
        <translation>Filamento assente</translation>
    </message>
    <message>
        <source>Triggered</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Not Triggered</source>
        <translation>Non attivato</translation>
    </message>
    <message>
        <source>Stepper Motor Controls</source>
        <translation>Motori passo-passo</translation>
    </message>
    <message>
        <source>Servo Controls</source>
        <translation>Servomotori</translation>
    </message>
    <message>
        <source>Extruder Controls</source>
        <translation>Comandi estrusore</translation>
    </message>
    <message>
        <source>Motor Speed (RPM)</source>
        <translation>Velocità motore (giri/min)</translation>
    </message>
    <message>
        <source>Extrude Duration</source>
        <translation>Durata estrusione</translation>
    </message>
    <message>
        <source>Motor Controls</source>
        <translation>Comandi motori</translation>
    </message>
    <message>
        <source>Temperature Controls</source>
        <translation>Controllo temperature</translation>
    </message>
    <message>
        <source>Temperature Plot</source>
        <translation>Grafico temperature</translation>
    </message>
    <message>
        <source>When Extruder and Platform are both need to heat up, Extruder will NOT heat up until Platform reach the given temperature.</source>
        <translation>Se estrusore e piano devono entrambi scaldarsi, l&apos;estrusore NON si scalda finché il piano non raggiunge la temperatura impostata.</translation>
    </message>
    <message>
        <source>Supports Type</source>
        <translation>Tipo di supporti</translation>
    </message>
    <message>
        <source>Treelike</source>
        <translation>Ad albero</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Lineari</translation>
    </message>
    <message>
        <source>Overhang Threshold</source>
        <translation>Soglia di sbalzo</translation>
    </message>
    <message>
        <source>Post Diameter</source>
        <translation>Diametro del fusto</translation>
    </message>
    <message>
        <source>Base Diameter</source>
        <translation>Diametro della base</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>Altezza della base</translation>
    </message>
    <message>
        <source>Pillar Size</source>
        <translation>Dimensione pilastri</translation>
    </message>
    <message>
        <source>Touch Platform Only</source>
        <translation>Solo dal piano</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Manualmente</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Base Size</source>
        <translation>Dimensione base</translation>
    </message>
    <message>
        <source>Shell Thickness</source>
        <translation>Spessore parete</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Dimensione carattere</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Piccola</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Color Theme</source>
        <translation>Tema colori</translation>
    </message>
    <message>
        <source>Light Theme</source>
        <translation>Tema chiaro</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>Tema scuro</translation>
    </message>
    <message>
        <source>Auto layout newly-imported model</source>
        <translation>Disponi automaticamente i modelli importati</translation>
    </message>
    <message>
        <source>Preferred Extruder</source>
        <translation>Estrusore preferito</translation>
    </message>
    <message>
        <source>Check for Updates after start up</source>
        <translation>Controlla aggiornamenti all&apos;avvio</translation>
    </message>
    <message>
        <source>Basic Mode</source>
        <translation>Modalità base</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Modalità esperto</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Select model from the gallery:</source>
        <translation>Seleziona un modello dalla galleria:</translation>
    </message>
    <message>
        <source>The model library is empty, please click &quot;Add&quot; button to add a model.</source>
        <translation>La libreria dei modelli è vuota, fai clic su «Aggiungi» per aggiungere un modello.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Add To Platform</source>
        <translation>Aggiungi al piano</translation>
    </message>
    <message>
        <source>Select a model for adding</source>
        <translation>Seleziona un modello da aggiungere</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>Lastra</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Sfera</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Tubo</translation>
    </message>
    <message>
        <source>Canister</source>
        <translation>Barattolo</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lampada</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Timbro</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Darker is thicker</source>
        <translation>Più scuro = più spesso</translation>
    </message>
    <message>
        <source>Lighter is thicker</source>
        <translation>Più chiaro = più spesso</translation>
    </message>
    <message>
        <source>Equatorial Diameter</source>
        <translation>Diametro equatoriale</translation>
    </message>
    <message>
        <source>Base Thickness</source>
        <translation>Spessore della base</translation>
    </message>
    <message>
        <source>Maximum Thickness</source>
        <translation>Spessore massimo</translation>
    </message>
    <message>
        <source>Pattern Thickness</source>
        <translation>Spessore del motivo</translation>
    </message>
    <message>
        <source>Top Solid Thickness</source>
        <translation>Spessore solido superiore</translation>
    </message>
    <message>
        <source>Bottom Solid Thickness</source>
        <translation>Spessore solido inferiore</translation>
    </message>
    <message>
        <source>Width (X)</source>
        <translation>Larghezza (X)</translation>
    </message>
    <message>
        <source>Depth (Y)</source>
        <translation>Profondità (Y)</translation>
    </message>
    <message>
        <source>Height (Z)</source>
        <translation>Altezza (Z)</translation>
    </message>
    <message>
        <source>Top Diameter</source>
        <translation>Diametro superiore</translation>
    </message>
    <message>
        <source>Bottom Diameter</source>
        <translation>Diametro inferiore</translation>
    </message>
    <message>
        <source>Enable Ellipsoid</source>
        <translation>Attiva ellissoide</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>bit</translation>
    </message>
    <message>
        <source>Quovin 3D Slicer is a product of Quovin 3D. All rights reserved.</source>
        <translation>Quovin 3D Slicer è un prodotto di Quovin 3D. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>Change Logs</source>
        <translation>Registro delle modifiche</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Feedback Content</source>
        <translation>Contenuto del feedback</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Allegati</translation>
    </message>
    <message>
        <source>Send log files</source>
        <translation>Invia file di log</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>La tua e-mail</translation>
    </message>
    <message>
        <source>Choose attached files</source>
        <translation>Scegli gli allegati</translation>
    </message>
    <message>
        <source>Sending feedback now...</source>
        <translation>Invio del feedback in corso...</translation>
    </message>
    <message>
        <source>Checking network connection...</source>
        <translation>Verifica della connessione di rete...</translation>
    </message>
    <message>
        <source>Extruder Distance</source>
        <translation>Distanza tra estrusori</translation>
    </message>
    <message>
        <source>Machine Name (32 Bytes)</source>
        <translation>Nome stampante (32 byte)</translation>
    </message>
    <message>
        <source>Please update the firmware to the latest version on the printer, otherwise the machine name modification may fail.</source>
        <translation>Aggiorna il firmware della stampante all&apos;ultima versione, altrimenti la modifica del nome della stampante potrebbe non riuscire.</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Struttura</translation>
    </message>
    <message>
        <source>Only Current Layer</source>
        <translation>Solo strato attuale</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Strati</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Passi</translation>
    </message>
    <message>
        <source>Solid Fill</source>
        <translation>Riempimento solido</translation>
    </message>
    <message>
        <source>Inner Shell</source>
        <translation>Perimetro interno</translation>
    </message>
    <message>
        <source>Outer Shell</source>
        <translation>Perimetro esterno</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Spostamento</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>Chiudi anteprima</translation>
    </message>
    <message>
        <source>Slice Preview</source>
        <translation>Anteprima di slicing</translation>
    </message>
    <message>
        <source>Local Save</source>
        <translation>Salvataggio locale</translation>
    </message>
    <message>
        <source>Save To Local</source>
        <translation>Salva in locale</translation>
    </message>
    <message>
        <source>Send To Printer</source>
        <translation>Invia alla stampante</translation>
    </message>
    <message>
        <source>Slice File Name</source>
        <translation>Nome del file di slicing</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiale</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>Ricerca di aggiornamenti...</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Non mostrare più questo messaggio</translation>
    </message>
    <message>
        <source>Gcode Filename</source>
        <translation>Nome file G-code</translation>
    </message>
    <message>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation>Nessun modello selezionato. Seleziona un modello per modificarlo.</translation>
    </message>
    <message>
        <source>The current connection has been disconnected. Please re-select the current connection.</source>
        <translation>La connessione attuale è stata interrotta. Seleziona di nuovo la connessione attuale.</translation>
    </message>
    <message>
        <source>Select Firmware</source>
        <translation>Seleziona firmware</translation>
    </message>
    <message>
        <source>Please select the machine type first.</source>
        <translation>Seleziona prima il tipo di stampante.</translation>
    </message>
    <message>
        <source>Surface to Platform</source>
        <translation>Faccia sul piano</translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation>Spazio tra i modelli</translation>
    </message>
    <message>
        <source>Uniform Scaling</source>
        <translation>Scala uniforme</translation>
    </message>
    <message>
        <source>Base Information</source>
        <translation>Informazioni di base</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>File Memory List</source>
        <translation>File in memoria</translation>
    </message>
    <message>
        <source>The current camera is off</source>
        <translation>La videocamera è spenta</translation>
    </message>
    <message>
        <source>Abnormal connection of camera 
 unable to display </source>
        <translation>Connessione della videocamera anomala, 
 impossibile visualizzare </translation>
    </message>
    <message>
        <source>Duplicate Count</source>
        <translation>Numero di copie</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Current Print Layer</source>
        <translation>Strato in stampa</translation>
    </message>
    <message>
        <source>Something went wrong during generating supports!</source>
        <translation>Si è verificato un errore durante la generazione dei supporti!</translation>
    </message>
    <message>
        <source>An error occurred while accessing the server.</source>
        <translation>Si è verificato un errore durante l&apos;accesso al server.</translation>
    </message>
    <message>
        <source>Brims of models will overlap. Please make space between models bigger.</source>
        <translation>I brim dei modelli si sovrappongono. Aumenta lo spazio tra i modelli.</translation>
    </message>
    <message>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation>Una volta svuotata la cronologia, non potrai più annullare o ripetere i passaggi precedenti. Vuoi davvero svuotare la cronologia degli annullamenti?</translation>
    </message>
    <message>
        <source>Do you want to abort printing?</source>
        <translation>Vuoi interrompere la stampa?</translation>
    </message>
    <message>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation>Il salvataggio del file è in corso, vuoi interromperlo?</translation>
    </message>
    <message>
        <source>Printing file is sending, do you want to abort?</source>
        <translation>Il file di stampa è in fase di invio, vuoi interrompere?</translation>
    </message>
    <message>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation>Lo slicing è in corso, vuoi interromperlo?</translation>
    </message>
    <message>
        <source>The dual extruder wiping tower cannot print correctly on the single extruder printer, do you want to delete wiping tower?</source>
        <translation>La torre di spurgo a doppio estrusore non può essere stampata correttamente su una stampante a estrusore singolo. Vuoi eliminare la torre di spurgo?</translation>
    </message>
    <message>
        <source>The dual extruder wiping tower cannot print correctly under the Mirror or Duplicate mode, do you want to delete wiping tower?</source>
        <translation>La torre di spurgo a doppio estrusore non può essere stampata correttamente in modalità specchio o duplicazione. Vuoi eliminare la torre di spurgo?</translation>
    </message>
    <message>
        <source>Do you want to delete selected group?</source>
        <translation>Vuoi eliminare il gruppo selezionato?</translation>
    </message>
    <message>
        <source>Tips:When deleting the group, all the machines in the group will also be deleted!</source>
        <translation>Nota: eliminando il gruppo verranno eliminate anche tutte le stampanti del gruppo!</translation>
    </message>
    <message>
        <source>Warning: Running your extruder at a high temperature for a long time may damage the extruder (Over %1). Is it continuing to slice?</source>
        <translation>Avviso: usare a lungo l&apos;estrusore ad alta temperatura (oltre %1) può danneggiarlo. Continuare lo slicing?</translation>
    </message>
    <message>
        <source>NOW extruder temperature is over %1 please make sure that the nozzle of printer is specific high-temperature nozzle; Otherwise it will cause damage to the 3D Printer. Is it continuing to slice?</source>
        <translation>La temperatura dell&apos;estrusore ora supera %1: assicurati che la stampante abbia un ugello speciale per alte temperature, altrimenti la stampante 3D verrà danneggiata. Continuare lo slicing?</translation>
    </message>
    <message>
        <source>The wiping tower number is be setted 2, but there is only one wiping tower added. Continuously slice for two extruders by using one wipper tower?</source>
        <translation>Il numero di torri di spurgo è impostato a 2, ma è stata aggiunta una sola torre. Eseguire lo slicing per due estrusori con una sola torre di spurgo?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation>Il file %1 esiste già. Vuoi sovrascriverlo?</translation>
    </message>
    <message>
        <source>Auto Supports will delete current supports, sure to continue?</source>
        <translation>I supporti automatici elimineranno i supporti attuali. Continuare?</translation>
    </message>
    <message>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation>Vuoi davvero rimuovere il profilo «%1»?</translation>
    </message>
    <message>
        <source>If the model with treelike support is saved in %1 file, Quovin 3D Slicer will not able to distinguish between the original model and the support after being reloaded, which will eventually influence the printing quality. Are you sure you would do that?</source>
        <translation>Se il modello con supporti ad albero viene salvato come file %1, dopo il ricaricamento Quovin 3D Slicer non potrà più distinguere il modello dai supporti, e la qualità di stampa ne risentirà. Vuoi davvero procedere?</translation>
    </message>
    <message>
        <source>If the model with linear supports is saved as %1 format, the part will be saved without the supports. Are you sure you would do that?</source>
        <translation>Se il modello con supporti lineari viene salvato in formato %1, sarà salvato senza i supporti. Vuoi davvero procedere?</translation>
    </message>
    <message>
        <source>Please make sure there is a &quot;sys&quot; folder in the root directory in SD card when updating the firmware.</source>
        <translation>Durante l&apos;aggiornamento del firmware assicurati che nella cartella principale della scheda SD ci sia una cartella «sys».</translation>
    </message>
    <message>
        <source>Upgrading firmware might interrupt the printer&apos;s task, ensure your printer is in an idle state.</source>
        <translation>L&apos;aggiornamento del firmware potrebbe interrompere il lavoro della stampante; assicurati che la stampante sia inattiva.</translation>
    </message>
    <message>
        <source>Clearing motherboard might interrupt the printer&apos;s task, ensure your printer is in an idle state.</source>
        <translation>Il ripristino della scheda madre potrebbe interrompere il lavoro della stampante; assicurati che la stampante sia inattiva.</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>Errore di rete!</translation>
    </message>
    <message>
        <source>Connect failed!</source>
        <translation>Connessione non riuscita!</translation>
    </message>
    <message>
        <source>Convert image to stl failed!</source>
        <translation>Conversione dell&apos;immagine in STL non riuscita!</translation>
    </message>
    <message>
        <source>Something went wrong during Cutting model!</source>
        <translation>Si è verificato un errore durante il taglio del modello!</translation>
    </message>
    <message>
        <source>The device is not available, please check.</source>
        <translation>Il dispositivo non è disponibile, controlla.</translation>
    </message>
    <message>
        <source>The extruder will collide with models when printing one at a time. Please make space between models bigger.</source>
        <translation>Nella stampa un modello alla volta l&apos;estrusore urterà i modelli. Aumenta lo spazio tra i modelli.</translation>
    </message>
    <message>
        <source>A new version of the firmware has been downloaded, you can upgrade it now.</source>
        <translation>È stata scaricata una nuova versione del firmware, puoi installarla ora.</translation>
    </message>
    <message>
        <source>Firmware has been uploaded, reboot your printer to complete the update.</source>
        <translation>Il firmware è stato trasferito; riavvia la stampante per completare l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Firmware has successfully uploaded to the printer. Please follow the directions on the printer&apos;s display to complete the upgrade.</source>
        <translation>Il firmware è stato trasferito correttamente alla stampante. Segui le istruzioni sul display della stampante per completare l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation>Il file di stampa esce dall&apos;area di stampa, la stampante non può stamparlo. </translation>
    </message>
    <message>
        <source>The gantry will collide with models when printing one at a time. Please lower the models.</source>
        <translation>Nella stampa un modello alla volta il portale urterà i modelli. Riduci l&apos;altezza dei modelli.</translation>
    </message>
    <message>
        <source>A group with this name already exists.</source>
        <translation>Esiste già un gruppo con questo nome.</translation>
    </message>
    <message>
        <source>Profile import failed.</source>
        <translation>Importazione del profilo non riuscita.</translation>
    </message>
    <message>
        <source>Profile import completed.</source>
        <translation>Importazione del profilo completata.</translation>
    </message>
    <message>
        <source>Invalid group name entered.</source>
        <translation>Nome del gruppo non valido.</translation>
    </message>
    <message>
        <source>Invalid profile name entered.</source>
        <translation>Nome del profilo non valido.</translation>
    </message>
    <message>
        <source>The setting of current layer repeats.</source>
        <translation>L&apos;impostazione di questo strato è ripetuta.</translation>
    </message>
    <message>
        <source>The current layer data has been set.</source>
        <translation>I dati di questo strato sono già impostati.</translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation>Caricamento del file non riuscito</translation>
    </message>
    <message>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC or STEP or STP.</source>
        <translation>Non è possibile aprire più file insieme, tranne quando sono di tipo STL, OBJ, 3MF, SLC, STEP o STP.</translation>
    </message>
    <message>
        <source>This machine is already connected.</source>
        <translation>Questa stampante è già connessa.</translation>
    </message>
    <message>
        <source>Machine is busy, pending...</source>
        <translation>La stampante è occupata, attendi...</translation>
    </message>
    <message>
        <source>This machine has been occupied.</source>
        <translation>Questa stampante è già occupata.</translation>
    </message>
    <message>
        <source>Machine name can not be blank.</source>
        <translation>Il nome della stampante non può essere vuoto.</translation>
    </message>
    <message>
        <source>The max number of group is 8.</source>
        <translation>Il numero massimo di gruppi è 8.</translation>
    </message>
    <message>
        <source>Errors has occured to the model. You can</source>
        <translation>Nel modello ci sono errori. Puoi</translation>
    </message>
    <message>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation>Questo modello è fuori dal piano, vuoi posizionarlo sul piano?</translation>
    </message>
    <message>
        <source>X-axis print range is %1mm when printing with two extruders.</source>
        <translation>Con due estrusori l&apos;area di stampa in X è di %1 mm.</translation>
    </message>
    <message>
        <source>Continue to slice or not when the model is out of the print range after enabling any of these functions (Raft, Support Horizontal Expansion, Fuzzy Skin, External Compensation, Material Shrinkage Compensation, Z Compensation or Z Hop)?</source>
        <translation>Continuare lo slicing se il modello esce dall&apos;area di stampa dopo aver attivato una di queste funzioni (raft, espansione orizzontale dei supporti, superficie ruvida, compensazione esterna, compensazione del ritiro del materiale, compensazione Z o sollevamento Z)?</translation>
    </message>
    <message>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation>Alcuni modelli sono fuori dal piano, vuoi continuare lo slicing?</translation>
    </message>
    <message>
        <source>The model has been repaired.</source>
        <translation>Il modello è stato riparato.</translation>
    </message>
    <message>
        <source>The Wiping Tower is off the platform, do you want to continue slicing?</source>
        <translation>La torre di spurgo è fuori dal piano, vuoi continuare lo slicing?</translation>
    </message>
    <message>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation>Nessun piano di taglio disponibile. Traccia prima un piano con il mouse, poi usa la funzione Taglia.</translation>
    </message>
    <message>
        <source>No firmware available.</source>
        <translation>Nessun firmware disponibile.</translation>
    </message>
    <message>
        <source>No machine available.</source>
        <translation>Nessuna stampante disponibile.</translation>
    </message>
    <message>
        <source>No machine available, please connect %1 with USB before use &quot;Update Firmware&quot; function.</source>
        <translation>Nessuna stampante disponibile, collega %1 via USB prima di usare la funzione «Aggiorna firmware».</translation>
    </message>
    <message>
        <source>Printing one at a time does not support to use both extruders.</source>
        <translation>La stampa un modello alla volta non consente di usare entrambi gli estrusori.</translation>
    </message>
    <message>
        <source>Printing one at a time does not support to pause at heights.</source>
        <translation>La stampa un modello alla volta non consente pause a determinate altezze.</translation>
    </message>
    <message>
        <source>Printing one at a time does not support Wiping Tower.</source>
        <translation>La stampa un modello alla volta non consente la torre di spurgo.</translation>
    </message>
    <message>
        <source>Printing one at a time does not support Wall.</source>
        <translation>La stampa un modello alla volta non consente la parete.</translation>
    </message>
    <message>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation>File mancante o nessuna applicazione trovata per aprire il file %1.</translation>
    </message>
    <message>
        <source>Open image failed!</source>
        <translation>Apertura dell&apos;immagine non riuscita!</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>Memoria esaurita!</translation>
    </message>
    <message>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation>Memoria esaurita! Prova a liberare memoria con [Modifica]--[Svuota cronologia annullamenti].</translation>
    </message>
    <message>
        <source>Pre-extrusions of models will overlap. Please make space between models bigger.</source>
        <translation>Le pre-estrusioni dei modelli si sovrappongono. Aumenta lo spazio tra i modelli.</translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Esiste già un profilo con questo nome.</translation>
    </message>
    <message>
        <source>Raft is suggested to add when printing under mirror/duplicate mode to guarantee the success rate. Would you like to add a Raft?</source>
        <translation>In modalità specchio o duplicazione si consiglia un raft per garantire la riuscita della stampa. Vuoi aggiungere un raft?</translation>
    </message>
    <message>
        <source>A Raft or Brim is suggested for fixing Treelike Supports onto the plate. Would you like to add a Raft or Brim?</source>
        <translation>Si consiglia un raft o un brim per fissare i supporti ad albero al piano. Vuoi aggiungere un raft o un brim?</translation>
    </message>
    <message>
        <source>A Raft or Brim is suggested for fixing Walls onto the plate. Would you like to add a Raft or Brim ?</source>
        <translation>Si consiglia un raft o un brim per fissare le pareti al piano. Vuoi aggiungere un raft o un brim?</translation>
    </message>
    <message>
        <source>Add wall or not? Suggest that add wall to scrape oozing from idle extruder in dual extrusion printing.</source>
        <translation>Aggiungere la parete? Nella stampa a doppio estrusore si consiglia una parete per pulire le colature dell&apos;estrusore inattivo.</translation>
    </message>
    <message>
        <source>Dual-extrusion models will not print correctly on a single-extruder printer. Convert to print with a single extruder?</source>
        <translation>I modelli a doppio estrusore non verranno stampati correttamente su una stampante a estrusore singolo. Convertire per stampare con un solo estrusore?</translation>
    </message>
    <message>
        <source>This printer cannot support dual extruder working independently, convert to print with a single extruder?</source>
        <translation>Questa stampante non supporta due estrusori indipendenti. Convertire per stampare con un solo estrusore?</translation>
    </message>
    <message>
        <source>Different types of supports cannot exist at the same time, do you want to delete existing supports then change supports type?</source>
        <translation>Supporti di tipo diverso non possono coesistere. Vuoi eliminare i supporti esistenti e cambiare tipo di supporti?</translation>
    </message>
    <message>
        <source>Save changes to this file before closing?</source>
        <translation>Salvare le modifiche a questo file prima di chiudere?</translation>
    </message>
    <message>
        <source>Rafts of models will overlap. Please make space between models bigger.</source>
        <translation>I raft dei modelli si sovrappongono. Aumenta lo spazio tra i modelli.</translation>
    </message>
    <message>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation>Impossibile rimuovere il file %1. Riprova con un altro nome di file.</translation>
    </message>
    <message>
        <source>Something went wrong during repairing model!</source>
        <translation>Si è verificato un errore durante la riparazione del modello!</translation>
    </message>
    <message>
        <source>Error occurred when clearing motherboard!</source>
        <translation>Si è verificato un errore durante il ripristino della scheda madre!</translation>
    </message>
    <message>
        <source>Clear motherboard completed.</source>
        <translation>Ripristino della scheda madre completato.</translation>
    </message>
    <message>
        <source>Save file failed</source>
        <translation>Salvataggio del file non riuscito</translation>
    </message>
    <message>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation>Il nome di %1 raggiunge il limite di 36 byte: accorcialo e ricarica il file prima di stampare.</translation>
    </message>
    <message>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation>Il nome del file supera i 36 byte ammessi per l&apos;invio alla stampante 3D via USB o Wi-Fi. Accorciarlo in %1?</translation>
    </message>
    <message>
        <source>Something went wrong during sending firmware!</source>
        <translation>Si è verificato un errore durante l&apos;invio del firmware!</translation>
    </message>
    <message>
        <source>Something went wrong during sending printing file!</source>
        <translation>Si è verificato un errore durante l&apos;invio del file di stampa!</translation>
    </message>
    <message>
        <source>Something went wrong during slicing!</source>
        <translation>Si è verificato un errore durante lo slicing!</translation>
    </message>
    <message>
        <source>You are running the latest version of Quovin 3D Slicer.</source>
        <translation>Stai usando l&apos;ultima versione di Quovin 3D Slicer.</translation>
    </message>
    <message>
        <source>A new version of Quovin 3D Slicer is available, would you like to download?</source>
        <translation>È disponibile una nuova versione di Quovin 3D Slicer, vuoi scaricarla?</translation>
    </message>
    <message>
        <source>The value of start layer need smaller than end layer.</source>
        <translation>Lo strato iniziale deve essere inferiore allo strato finale.</translation>
    </message>
    <message>
        <source>Quovin 3D Slicer 3.24.0 stop support Quovin 3D Varrow, please download the latest DLP Slicing Software at www.quovin3d.example.</source>
        <translation>Quovin 3D Slicer 3.24.0 non supporta più Quovin 3D Varrow, scarica l&apos;ultimo software di slicing DLP da www.quovin3d.example.</translation>
    </message>
    <message>
        <source>Supports being out of the printing range after horizontal extension, continue slicing or not?</source>
        <translation>Dopo l&apos;espansione orizzontale alcuni supporti escono dall&apos;area di stampa. Continuare lo slicing?</translation>
    </message>
    <message>
        <source>Last task is in progress, pending...</source>
        <translation>L&apos;operazione precedente è in corso, attendi...</translation>
    </message>
    <message>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation>La scheda TF della stampante è piena.</translation>
    </message>
    <message>
        <source>The thickness of top/bottom layer is too thin to print well (%1mm/%2mm), do you want to slice?</source>
        <translation>Gli strati superiori/inferiori sono troppo sottili per una buona stampa (%1 mm/%2 mm), vuoi eseguire lo slicing?</translation>
    </message>
    <message>
        <source>Update firmware task is in progress, pending...</source>
        <translation>L&apos;aggiornamento del firmware è in corso, attendi...</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>Errore sconosciuto!</translation>
    </message>
    <message>
        <source>Dual-extrusion gcode can&apos;t print on a single-extruder printer.</source>
        <translation>Il G-code a doppio estrusore non può essere stampato su una stampante a estrusore singolo.</translation>
    </message>
    <message>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation>La scheda video supporta solo vecchie versioni di OpenGL. Ti consigliamo di aggiornare il driver perché supporti OpenGL 2.1 o superiore.</translation>
    </message>
    <message>
        <source>This printer cannot support dual extruder working independently, being unable to print this gcode.</source>
        <translation>Questa stampante non supporta due estrusori indipendenti e non può stampare questo G-code.</translation>
    </message>
    <message>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation>I modelli con supporti non consentono la funzione «Faccia sul piano».</translation>
    </message>
    <message>
        <source>All connections need to be disconnected first before updating the firmware. Do you want to disconnect all connections?</source>
        <translation>Prima di aggiornare il firmware bisogna chiudere tutte le connessioni. Vuoi disconnettere tutte le connessioni?</translation>
    </message>
    <message>
        <source>Use support in printing Vase models, may lead to printing failure because of the possible dangling internal support, continue to slice?</source>
        <translation>Usare supporti nei modelli in modalità vaso può far fallire la stampa a causa di supporti interni sospesi. Continuare lo slicing?</translation>
    </message>
    <message>
        <source>The filename is too long to show on %1 (30 bytes), shorten the name to &quot;%2&quot;?</source>
        <translation>Il nome del file è troppo lungo per essere mostrato su %1 (30 byte), accorciarlo in «%2»?</translation>
    </message>
    <message>
        <source>Are you sure to stop printing?</source>
        <translation>Vuoi davvero arrestare la stampa?</translation>
    </message>
    <message>
        <source>Please upgrade to the High Speed suite and firmware version 3.0.</source>
        <translation>Passa al kit High Speed e alla versione 3.0 del firmware.</translation>
    </message>
    <message>
        <source>Model cannot be split.</source>
        <translation>Il modello non può essere diviso.</translation>
    </message>
    <message>
        <source>Feedback title can not be blank.</source>
        <translation>L&apos;oggetto del feedback non può essere vuoto.</translation>
    </message>
    <message>
        <source>Feedback content can not be blank.</source>
        <translation>Il contenuto del feedback non può essere vuoto.</translation>
    </message>
    <message>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation>L&apos;oggetto del feedback è troppo lungo, non può superare %1 byte.</translation>
    </message>
    <message>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation>Il contenuto del feedback è troppo lungo, non può superare %1 byte.</translation>
    </message>
    <message>
        <source>Can not attach more than %1 file.</source>
        <translation>Non puoi allegare più di %1 file.</translation>
    </message>
    <message>
        <source>Size of attached file can not exceed %1M.</source>
        <translation>Un file allegato non può superare %1 MB.</translation>
    </message>
    <message>
        <source>Errors occurred while sending feedback.</source>
        <translation>Si sono verificati errori durante l&apos;invio del feedback.</translation>
    </message>
    <message>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation>Grazie per il tuo prezioso suggerimento, ne terremo conto per migliorare.</translation>
    </message>
    <message>
        <source>Are you sure to terminate sending feedback?</source>
        <translation>Vuoi davvero interrompere l&apos;invio del feedback?</translation>
    </message>
    <message>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Puoi cambiare il tipo di stampante da [Stampa]-&gt;[Tipo di stampante] nella barra dei menu.</translation>
    </message>
    <message>
        <source>Double click surface to touch build platform.</source>
        <translation>Fai doppio clic su una faccia per appoggiarla sul piano.</translation>
    </message>
    <message>
        <source>Two ranges of the per-layer setting &quot;%1&quot; share a layer. Please correct them before slicing.</source>
        <translation>Due intervalli dell&apos;impostazione per strato &quot;%1&quot; condividono uno strato. Correggili prima dello slicing.</translation>
    </message>
    <message>
        <source>Some of the file could not be read and was left out: %1 faces whose points are not numbers or lie out of range, and %2 lines that could not be read.</source>
        <translation>Una parte del file non è stata letta ed è stata tralasciata: %1 facce con punti non numerici o fuori intervallo e %2 righe illeggibili.</translation>
    </message>
    <message>
        <source>Built-in slicing profiles could not be loaded; the slicing dialogs offer only those that could:</source>
        <translation>Non è stato possibile caricare alcuni profili di slicing integrati; le finestre di slicing offrono solo quelli caricati:</translation>
    </message>
    <message>
        <source>Disconnecting, please wait...</source>
        <translation>Disconnessione in corso, attendere...</translation>
    </message>
    <message>
        <source>Connecting, please wait...</source>
        <translation>Connessione in corso, attendere prego...</translation>
    </message>
    <message>
        <source>Closing, please wait...</source>
        <translation>Chiusura in corso, attendere...</translation>
    </message>
    <message>
        <source>The work has not ended yet. Please try again in a moment.</source>
        <translation>L&apos;operazione non è ancora terminata. Riprova tra un momento.</translation>
    </message>
    <message>
        <source>%1 was not saved: its folder does not allow new files, and a file is never written over in place, where a failed save would lose it. Please save to another folder.</source>
        <translation>%1 non è stato salvato: la sua cartella non consente nuovi file e un file non viene mai sovrascritto sul posto, perché un salvataggio non riuscito lo perderebbe. Salva in un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>The slicing engine does not honour these settings; the job was sliced without them:
%1</source>
        <translation>Il motore di slicing non applica queste impostazioni; il lavoro è stato elaborato senza di esse:
%1</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the file %1 cannot be written. The changes you make hold only until the program is closed.</source>
        <translation>Impossibile salvare le impostazioni: non è possibile scrivere il file %1. Le modifiche apportate restano valide solo fino alla chiusura del programma.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends before its last face, and %1 faces are missing from the model.</source>
        <translation>Il file è incompleto: si interrompe prima della sua ultima faccia. Facce mancanti nel modello: %1.</translation>
    </message>
    <message>
        <source>The Wiping Tower stands on a model or its supports and would be printed through it. Do you want to continue slicing?</source>
        <translation>La torre di spurgo poggia su un modello o sui suoi supporti e verrebbe stampata attraverso di esso. Vuoi continuare lo slicing?</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>Impossibile leggere l&apos;immagine.</translation>
    </message>
    <message>
        <source>A size of the chosen shape is zero, negative or not a number. Enter sizes greater than zero.</source>
        <translation>Una dimensione della forma scelta è zero, negativa o non è un numero. Inserisci dimensioni maggiori di zero.</translation>
    </message>
    <message>
        <source>The model is too small to carry the picture: make its width and depth larger.</source>
        <translation>Il modello è troppo piccolo per contenere l&apos;immagine: aumentane larghezza e profondità.</translation>
    </message>
    <message>
        <source>The model is too low to carry the picture: make its height larger.</source>
        <translation>Il modello è troppo basso per contenere l&apos;immagine: aumentane l&apos;altezza.</translation>
    </message>
    <message>
        <source>The shape is too narrow to carry the picture around it: make its diameter larger.</source>
        <translation>La forma è troppo stretta per avvolgere l&apos;immagine: aumentane il diametro.</translation>
    </message>
    <message>
        <source>The shape is too large: the picture around it would need more faces than one model can hold. Make its diameter smaller.</source>
        <translation>La forma è troppo grande: l&apos;immagine che la avvolge richiederebbe più facce di quante un modello ne possa contenere. Riducine il diametro.</translation>
    </message>
    <message>
        <source>The solid end is as thick as the whole height: make the solid thickness smaller or the height larger.</source>
        <translation>L&apos;estremità piena è spessa quanto l&apos;intera altezza: riduci lo spessore pieno o aumenta l&apos;altezza.</translation>
    </message>
    <message>
        <source>The wall is as thick as the radius: make the base thickness smaller or the diameter larger.</source>
        <translation>La parete è spessa quanto il raggio: riduci lo spessore della base o aumenta il diametro.</translation>
    </message>
    <message>
        <source>%1 part(s) could not be repaired and were kept as they were.</source>
        <translation>Parti che non è stato possibile riparare e che sono state lasciate com&apos;erano: %1.</translation>
    </message>
    <message>
        <source>The model has been repaired as far as possible, but it still has defects.</source>
        <translation>Il modello è stato riparato per quanto possibile, ma presenta ancora dei difetti.</translation>
    </message>
    <message>
        <source>There is no free space left on the platform for the cut parts, so they stay where the model was.</source>
        <translation>Non c&apos;è più spazio libero sul piano per le parti tagliate, quindi restano dove si trovava il modello.</translation>
    </message>
    <message>
        <source>Save changes to the slicing profile &quot;%1&quot;?</source>
        <translation>Salvare le modifiche al profilo di slicing «%1»?</translation>
    </message>
    <message>
        <source>Defective model: %1</source>
        <translation>Modello difettoso: %1</translation>
    </message>
    <message>
        <source>Some of the file could not be read and was left out: %1 faces whose points are not numbers or lie out of range.</source>
        <translation>Una parte del file non è stata letta ed è stata tralasciata: %1 facce con punti non numerici o fuori intervallo.</translation>
    </message>
    <message>
        <source>Some of the file could not be read and was left out: %1 lines that could not be read.</source>
        <translation>Una parte del file non è stata letta ed è stata tralasciata: %1 righe illeggibili.</translation>
    </message>
    <message>
        <source>The slicer cannot slice these models: they reach beyond what the machine can print.</source>
        <translation>Non è possibile eseguire lo slicing di questi modelli: superano l&apos;area che la macchina può stampare.</translation>
    </message>
    <message>
        <source>%1: %2 to %3 mm, beyond the plate&apos;s %4 to %5 mm</source>
        <translation>%1: da %2 a %3 mm, oltre il piano, che va da %4 a %5 mm</translation>
    </message>
    <message>
        <source>Height: %1 mm, above the machine&apos;s %2 mm</source>
        <translation>Altezza: %1 mm, oltre i %2 mm della macchina</translation>
    </message>
    <message>
        <source>Height: %1 mm, below the middle of the first layer at %2 mm</source>
        <translation>Altezza: %1 mm, sotto la metà del primo strato, a %2 mm</translation>
    </message>
    <message>
        <source>No update service is configured, so there is nowhere to look for a newer version.</source>
        <translation>Nessun servizio di aggiornamento è configurato, quindi non c&apos;è dove cercare una versione più recente.</translation>
    </message>
    <message>
        <source>No files are stored on the printer.</source>
        <translation>Nessun file è salvato sulla stampante.</translation>
    </message>
    <message>
        <source>Do you want to pause printing?</source>
        <translation>Vuoi mettere in pausa la stampa?</translation>
    </message>
    <message>
        <source>Nothing is printed between %1 and %2 mm; the parts above would print in the air.</source>
        <translation>Non viene stampato nulla tra %1 e %2 mm; le parti sopra verrebbero stampate nel vuoto.</translation>
    </message>
    <message>
        <source>The job has only %1 layers, so the print does not pause at these pause layers: %2</source>
        <translation>Il lavoro ha solo %1 strati, quindi la stampa non si mette in pausa a questi strati di pausa: %2</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motivo: %1</translation>
    </message>
    <message>
        <source>Another machine model</source>
        <translation>Altro modello di macchina</translation>
    </message>
    <message>
        <source>Out of space</source>
        <translation>Spazio esaurito</translation>
    </message>
    <message>
        <source>Upload stopped</source>
        <translation>Trasferimento interrotto</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Connessione persa</translation>
    </message>
    <message>
        <source>Waiting to send</source>
        <translation>In attesa di invio</translation>
    </message>
    <message>
        <source>The job did not reach these printers:</source>
        <translation>Il lavoro non è arrivato a queste stampanti:</translation>
    </message>
    <message>
        <source>Tick the printers that are to get the job.</source>
        <translation>Spunta le stampanti che devono ricevere il lavoro.</translation>
    </message>
    <message>
        <source>None of the ticked printers is idle; a job goes to idle printers only.</source>
        <translation>Nessuna delle stampanti spuntate è inattiva; un lavoro va solo alle stampanti inattive.</translation>
    </message>
    <message>
        <source>There is no job a printer can take.</source>
        <translation>Non c&apos;è alcun lavoro che una stampante possa ricevere.</translation>
    </message>
    <message>
        <source>The wiping tower cannot stand here: its base would reach beyond the platform. Click further inside the platform.</source>
        <translation>La torre di spurgo non può stare qui: la sua base sporgerebbe oltre la piattaforma. Fare clic più all&apos;interno della piattaforma.</translation>
    </message>
    <message>
        <source>The wiping tower cannot stand here: it would stand on a model or its supports. Click on free platform space.</source>
        <translation>La torre di spurgo non può stare qui: starebbe su un modello o sui suoi supporti. Fare clic su uno spazio libero della piattaforma.</translation>
    </message>
    <message>
        <source>Copies that found no free space on the platform: %1 of %2. They stand beside the platform.</source>
        <translation>Copie che non hanno trovato spazio libero sulla piattaforma: %1 su %2. Si trovano accanto alla piattaforma.</translation>
    </message>
    <message>
        <source>Models that did not fit on the platform: %1 of %2. They reach beyond it.</source>
        <translation>Modelli che non sono entrati nella piattaforma: %1 su %2. Sporgono oltre la piattaforma.</translation>
    </message>
    <message>
        <source>The cut plane does not cross the selected models, so there is nothing to cut. Move the plane into the models.</source>
        <translation>Il piano di taglio non attraversa i modelli selezionati, quindi non c&apos;è nulla da tagliare. Spostare il piano all&apos;interno dei modelli.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La cartella %1 non esiste.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>Il nome del file è troppo lungo.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 è una cartella.</translation>
    </message>
    <message>
        <source>%1 cannot be written to.</source>
        <translation>Impossibile scrivere in %1.</translation>
    </message>
    <message>
        <source>A mail address holds a line break or an angle bracket.</source>
        <translation>Un indirizzo e-mail contiene un a capo o una parentesi angolare.</translation>
    </message>
    <message>
        <source>No mail server is configured: %1 is a placeholder.</source>
        <translation>Nessun server di posta configurato: %1 è solo un segnaposto.</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate cannot be trusted.</source>
        <translation>Il certificato del server di posta non è attendibile.</translation>
    </message>
    <message>
        <source>The mail server refused the request (reply %1).</source>
        <translation>Il server di posta ha rifiutato la richiesta (risposta %1).</translation>
    </message>
    <message>
        <source>The mail server&apos;s answer could not be understood.</source>
        <translation>Impossibile interpretare la risposta del server di posta.</translation>
    </message>
    <message>
        <source>The mail server offers no encryption, so the password was not sent.</source>
        <translation>Il server di posta non offre la crittografia, quindi la password non è stata inviata.</translation>
    </message>
    <message>
        <source>The mail server could not be reached within %1 ms.</source>
        <translation>Impossibile raggiungere il server di posta entro %1 ms.</translation>
    </message>
    <message>
        <source>The mail server did not answer within %1 ms.</source>
        <translation>Il server di posta non ha risposto entro %1 ms.</translation>
    </message>
    <message>
        <source>Sending the message to the mail server timed out after %1 ms.</source>
        <translation>L&apos;invio del messaggio al server di posta è scaduto dopo %1 ms.</translation>
    </message>
    <message>
        <source>The mail server refused the connection.</source>
        <translation>Il server di posta ha rifiutato la connessione.</translation>
    </message>
    <message>
        <source>The mail server&apos;s address could not be found.</source>
        <translation>Impossibile trovare l&apos;indirizzo del server di posta.</translation>
    </message>
    <message>
        <source>The mail server closed the connection.</source>
        <translation>Il server di posta ha chiuso la connessione.</translation>
    </message>
    <message>
        <source>The connection to the mail server failed.</source>
        <translation>La connessione al server di posta non è riuscita.</translation>
    </message>
    <message>
        <source>The attached file %1 could not be read.</source>
        <translation>Impossibile leggere il file allegato %1.</translation>
    </message>
    <message>
        <source>Only values from %1 to %2 are possible; %3 is used.</source>
        <translation>Sono possibili solo valori da %1 a %2; viene usato %3.</translation>
    </message>
    <message>
        <source>Not a number: enter a value from %1 to %2.</source>
        <translation>Non è un numero: inserire un valore da %1 a %2.</translation>
    </message>
    <message>
        <source>Nothing of %3 is printed between %1 and %2 mm; the parts above would print in the air.</source>
        <translation>Di %3 non viene stampato nulla tra %1 e %2 mm; le parti sopra verrebbero stampate nel vuoto.</translation>
    </message>
    <message>
        <source>Nothing is printed between %1 and %2 mm; the parts above stand on supports there, apart from the parts below.</source>
        <translation>Non viene stampato nulla tra %1 e %2 mm; le parti sopra poggiano lì sui supporti, separate dalle parti sotto.</translation>
    </message>
    <message>
        <source>Nothing of %3 is printed between %1 and %2 mm; the parts above stand on supports there, apart from the parts below.</source>
        <translation>Di %3 non viene stampato nulla tra %1 e %2 mm; le parti sopra poggiano lì sui supporti, separate dalle parti sotto.</translation>
    </message>
    <message>
        <source>Rounded to %1, the nearest value this field can hold.</source>
        <translation>Arrotondato a %1, il valore più vicino che questo campo può contenere.</translation>
    </message>
    <message>
        <source>%1 is not a valid network address.</source>
        <translation>%1 non è un indirizzo di rete valido.</translation>
    </message>
    <message>
        <source>%1 refused the connection: no printer accepts connections at this port.</source>
        <translation>%1 ha rifiutato la connessione: nessuna stampante accetta connessioni su questa porta.</translation>
    </message>
    <message>
        <source>%1 did not answer. Check the address and that the printer is switched on and in this network.</source>
        <translation>%1 non ha risposto. Controllare l&apos;indirizzo e che la stampante sia accesa e in questa rete.</translation>
    </message>
    <message>
        <source>%1 accepted the connection but did not answer as a printer: check the port.</source>
        <translation>%1 ha accettato la connessione, ma non ha risposto come una stampante: controllare la porta.</translation>
    </message>
    <message>
        <source>File unreadable</source>
        <translation>File illeggibile</translation>
    </message>
    <message>
        <source>The print file %1 could not be read: %2</source>
        <translation>Impossibile leggere il file di stampa %1: %2</translation>
    </message>
    <message>
        <source>The slicer cannot slice this print: it reaches beyond what the machine can print.</source>
        <translation>Non è possibile eseguire lo slicing di questa stampa: supera l&apos;area che la macchina può stampare.</translation>
    </message>
    <message>
        <source>The wiping tower reaches beyond the plate.</source>
        <translation>La torre di spurgo sporge oltre il piano.</translation>
    </message>
    <message>
        <source>The raft around the wiping tower reaches beyond the plate.</source>
        <translation>Il raft intorno alla torre di spurgo sporge oltre il piano.</translation>
    </message>
    <message>
        <source>The brim around the wiping tower reaches beyond the plate.</source>
        <translation>Il brim intorno alla torre di spurgo sporge oltre il piano.</translation>
    </message>
    <message>
        <source>The skirt around the wiping tower reaches beyond the plate.</source>
        <translation>Lo skirt intorno alla torre di spurgo sporge oltre il piano.</translation>
    </message>
    <message>
        <source>Beside the plate: %1</source>
        <translation>Fuori dal piano: %1</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelli</translation>
    </message>
    <message>
        <source>Skirt or Brim</source>
        <translation>Skirt o brim</translation>
    </message>
    <message>
        <source>The wiping tower cannot stand here: the raft, brim or skirt the slice lays around it would reach beyond the platform. Click further inside the platform.</source>
        <translation>La torre di spurgo non può stare qui: il raft, il brim o lo skirt che lo slicing mette intorno a essa sporgerebbero oltre la piattaforma. Fare clic più all&apos;interno della piattaforma.</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>The picture has too few pixels for this shape: it is %1 x %2 pixels. Use a larger picture.</source>
        <translation>L&apos;immagine ha troppo pochi pixel per questa forma: misura %1 x %2 pixel. Usa un&apos;immagine più grande.</translation>
    </message>
    <message>
        <source>The web page %1 could not be opened: no web browser could be started.</source>
        <translation>Impossibile aprire la pagina web %1: non è stato possibile avviare alcun browser web.</translation>
    </message>
    <message>
        <source>Stopped reading</source>
        <translation>Non legge più</translation>
    </message>
    <message>
        <source>The printer took nothing for %1 s.</source>
        <translation>La stampante non ha ricevuto nulla per %1 s.</translation>
    </message>
    <message>
        <source>it kept changing while it was copied</source>
        <translation>continuava a cambiare durante la copia</translation>
    </message>
    <message>
        <source>(the part at X %1 to %2 mm, Y %3 to %4 mm)</source>
        <translation>(la parte in X da %1 a %2 mm, Y da %3 a %4 mm)</translation>
    </message>
    <message>
        <source>Between %1 and %2 mm the parts above stand on supports alone.</source>
        <translation>Tra %1 e %2 mm le parti sopra poggiano solo sui supporti.</translation>
    </message>
    <message>
        <source>Nothing of %3 is printed between %1 and %2 mm; the parts above stand on supports alone.</source>
        <translation>Di %3 non viene stampato nulla tra %1 e %2 mm; le parti sopra poggiano solo sui supporti.</translation>
    </message>
    <message>
        <source>The purge line at Y %1 mm, from X %2 to %3 mm, runs under what the first layer prints, and would along the other edge of the plate too: the first layer prints over it. Move the models away from the front or back edge of the plate.</source>
        <translation>La linea di spurgo a Y %1 mm, da X %2 a %3 mm, passa sotto ciò che stampa il primo strato, e lo farebbe anche lungo l’altro bordo del piano: il primo strato viene stampato sopra di essa. Allontanare i modelli dal bordo anteriore o posteriore del piano.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was given up: a model it was chosen for is no longer on the platform.</source>
        <translation>&quot;%1&quot; non è stato eseguito: un modello per cui era stato scelto non è più sul piatto.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was given up: a model it was chosen for was changed meanwhile.</source>
        <translation>&quot;%1&quot; non è stato eseguito: un modello per cui era stato scelto è stato modificato nel frattempo.</translation>
    </message>
    <message>
        <source>%1 cannot be found: it was moved or deleted since it was last opened.</source>
        <translation>%1 non è stato trovato: è stato spostato o eliminato dall&apos;ultima apertura.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was given up: the platform was changed meanwhile.</source>
        <translation>&quot;%1&quot; non è stato eseguito: il piatto è stato modificato nel frattempo.</translation>
    </message>
</context>
<context>
    <name>extruder</name>
    <message>
        <source>Right Cooling Temperature</source>
        <translation>Temperatura di raffreddamento destra</translation>
    </message>
    <message>
        <source>Left Cooling Temperature</source>
        <translation>Temperatura di raffreddamento sinistra</translation>
    </message>
</context>
<context>
    <name>material</name>
    <message>
        <source>Custom Material</source>
        <translation>Materiale personalizzato</translation>
    </message>
    <message>
        <source>Conductive PLA</source>
        <translation>PLA conduttivo</translation>
    </message>
    <message>
        <source>Flexible Filament</source>
        <translation>Filamento flessibile</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Legno</translation>
    </message>
</context>
<context>
    <name>motor</name>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
</context>
<context>
    <name>quality</name>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
</context>
<context>
    <name>raft</name>
    <message>
        <source>Margin</source>
        <translation>Margine</translation>
    </message>
</context>
<context>
    <name>roll</name>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>temp</name>
    <message>
        <source>Extruder Current</source>
        <translation>Estrusore (att.)</translation>
    </message>
    <message>
        <source>Extruder Target</source>
        <translation>Estrusore (obiett.)</translation>
    </message>
    <message>
        <source>Right Current</source>
        <translation>Destro (att.)</translation>
    </message>
    <message>
        <source>Right Target</source>
        <translation>Destro (obiett.)</translation>
    </message>
    <message>
        <source>Left Current</source>
        <translation>Sinistro (att.)</translation>
    </message>
    <message>
        <source>Left Target</source>
        <translation>Sinistro (obiett.)</translation>
    </message>
    <message>
        <source>Platform Current</source>
        <translation>Piano (att.)</translation>
    </message>
    <message>
        <source>Platform Target</source>
        <translation>Piano (obiett.)</translation>
    </message>
</context>
<context>
    <name>tip</name>
    <message>
        <source>Extruder&apos;s temperature during printing.</source>
        <translation>Temperatura dell&apos;estrusore durante la stampa.</translation>
    </message>
    <message>
        <source>Appropriate temperature of build plate can improve adhesion and help
large models avoid warping.</source>
        <translation>Una temperatura adeguata del piano di stampa migliora l&apos;adesione e aiuta
i modelli grandi a non deformarsi.</translation>
    </message>
    <message>
        <source>The setting time for maintaining heat balance before starting printing,
when set to 0, the printer starts printing immediately when the get the
purpose tempurature.</source>
        <translation>Tempo di attesa per l&apos;equilibrio termico prima dell&apos;inizio della stampa.
Con 0 la stampante inizia a stampare appena raggiunge la
temperatura obiettivo.</translation>
    </message>
    <message>
        <source>Set printing temperature according to different layers for better quality.</source>
        <translation>Imposta la temperatura di stampa in base agli strati per una qualità migliore.</translation>
    </message>
    <message>
        <source>Select modules needed to control temperature when added, it will get work
during printing.</source>
        <translation>Seleziona i moduli che regolano la temperatura; una volta aggiunti, entrano in funzione
durante la stampa.</translation>
    </message>
    <message>
        <source>Include selected temperature control start layer.</source>
        <translation>Lo strato iniziale selezionato per il controllo della temperatura è incluso.</translation>
    </message>
    <message>
        <source>Include selected temperature control end layer.</source>
        <translation>Lo strato finale selezionato per il controllo della temperatura è incluso.</translation>
    </message>
    <message>
        <source>Thickness of each layer. The less thickness of layers, the more time
will be used and the better model will be printed.</source>
        <translation>Spessore di ogni strato. Più sottili sono gli strati, più lunga è la
stampa e migliore è la resa del modello.</translation>
    </message>
    <message>
        <source>When printed with thinner layers, comparative thicker bottom layer
could improve adhesion and tolerance for non-perfect build plates.</source>
        <translation>Con strati sottili, un primo strato un po&apos; più spesso migliora
l&apos;adesione e compensa un piano di stampa non perfetto.</translation>
    </message>
    <message>
        <source>Base speed at which extruder moves during extrusion, which is the base
value of subsequent speeds counting.</source>
        <translation>Velocità di base dell&apos;estrusore durante l&apos;estrusione, da cui sono
calcolate le altre velocità.</translation>
    </message>
    <message>
        <source>Speed at which extruder moves when not extruding filament.</source>
        <translation>Velocità dell&apos;estrusore negli spostamenti senza estrusione.</translation>
    </message>
    <message>
        <source>The minimum movement speed during extrusion.</source>
        <translation>Velocità di movimento minima durante l&apos;estrusione.</translation>
    </message>
    <message>
        <source>To limit the print speed of first layer, which will help with adhesion.
When enabling Raft, this limit will not apply.</source>
        <translation>Limita la velocità di stampa del primo strato, migliorando l&apos;adesione.
Con il raft attivo questo limite non si applica.</translation>
    </message>
    <message>
        <source>To limit the travel speed of first layer, which will help with adhesion.
When enabling Raft, this limit will not apply.</source>
        <translation>Limita la velocità di spostamento del primo strato, migliorando l&apos;adesione.
Con il raft attivo questo limite non si applica.</translation>
    </message>
    <message>
        <source>Slow down first few layers settings, improve successful rate; If you set
the option to 3 layers, 3 0mm/s, the speed at the layer 2 to layer 4 will
be 30mm/s The first layer is not controlled by the command; When
setting to 0, the command would not take effect.</source>
        <translation>Rallenta i primi strati per aumentare la probabilità di riuscita. Con 3 strati
e 30 mm/s, gli strati da 2 a 4 vengono stampati a 30 mm/s.
Il primo strato non è interessato.
Con 0 l&apos;impostazione non ha effetto.</translation>
    </message>
    <message>
        <source>When enabling &quot;Slow down for overhangs&quot;, extrusion lines of the wall 
will be divided into several groups according to different overhang degrees. 
And lines with different overhang degrees will be mapped to different printing speeds.</source>
        <translation>Con «Rallenta sugli sbalzi» attivo, le linee di estrusione della parete 
vengono divise in gruppi secondo il grado di sbalzo. 
A ogni grado di sbalzo corrisponde una diversa velocità di stampa.</translation>
    </message>
    <message>
        <source>Length of filament to be pulled back into nozzle before extruder
traveling or changing, which help prevent from stringing and oozing.</source>
        <translation>Lunghezza di filamento ritirata nell&apos;ugello prima di uno spostamento o di un cambio
estrusore, per evitare fili e colature.</translation>
    </message>
    <message>
        <source>Used to reduce retraction, but stringing appears easily on top solid layer.
Choose &quot;No&quot; to avoid the issue.</source>
        <translation>Riduce le retrazioni, ma sugli strati solidi superiori compaiono facilmente dei fili.
Scegli «No» per evitare il problema.</translation>
    </message>
    <message>
        <source>Number of paths superimposed for building the shell, more paths make thicker shell.</source>
        <translation>Numero di linee sovrapposte che formano il guscio; più linee danno un guscio più spesso.</translation>
    </message>
    <message>
        <source>The maximum allowed overlap for perimeters inside a thin wall.</source>
        <translation>Sovrapposizione massima consentita dei perimetri in una parete sottile.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing outer-most perimeter.</source>
        <translation>Percentuale della velocità di stampa base per il perimetro più esterno.</translation>
    </message>
    <message>
        <source>To limit the print speed of outer-most perimeter.</source>
        <translation>Limita la velocità di stampa del perimetro più esterno.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing inner perimeters
which is visible when print done.</source>
        <translation>Percentuale della velocità di stampa base per i perimetri interni
visibili a stampa finita.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing inner perimeters
which is invisible when print done.</source>
        <translation>Percentuale della velocità di stampa base per i perimetri interni
non visibili a stampa finita.</translation>
    </message>
    <message>
        <source>Determines the rule of selecting layer start points.</source>
        <translation>Stabilisce la regola di scelta dei punti di inizio degli strati.</translation>
    </message>
    <message>
        <source>All layer start points are aligned as close as possible to specified XY location.</source>
        <translation>I punti di inizio degli strati sono allineati il più vicino possibile alla posizione XY indicata.</translation>
    </message>
    <message>
        <source>Priority use &quot;inner recess point&quot; as the start point, or use
&quot;closest to specific location&quot; as the start point.</source>
        <translation>Usa in priorità un «punto di rientranza interna» come punto di inizio, altrimenti il punto
«il più vicino a una posizione».</translation>
    </message>
    <message>
        <source>Layer start points are randomly distributed all over the model.</source>
        <translation>I punti di inizio degli strati sono distribuiti a caso su tutto il modello.</translation>
    </message>
    <message>
        <source>X-coordinate where all layer start points are aligned.</source>
        <translation>Coordinata X a cui sono allineati i punti di inizio degli strati.</translation>
    </message>
    <message>
        <source>Y-coordinate where all layer start points are aligned.</source>
        <translation>Coordinata Y a cui sono allineati i punti di inizio degli strati.</translation>
    </message>
    <message>
        <source>Allow to adjust start points location when needed, which select
a location as start point except &quot;closest to specific location&quot;.
Suggest to select &quot;No&quot; when printing upright reliefs.</source>
        <translation>Consente di spostare i punti di inizio quando serve, scegliendo un punto
diverso da «il più vicino a una posizione».
Per i rilievi verticali si consiglia «No».</translation>
    </message>
    <message>
        <source>Number of solid layers on the upper surface of model.</source>
        <translation>Numero di strati solidi sulla superficie superiore del modello.</translation>
    </message>
    <message>
        <source>Number of solid layers on the under surface of model.</source>
        <translation>Numero di strati solidi sulla superficie inferiore del modello.</translation>
    </message>
    <message>
        <source>Determines the interior solidity of the model.</source>
        <translation>Stabilisce quanto è pieno l&apos;interno del modello.</translation>
    </message>
    <message>
        <source>Determines the infill pattern for the interior of model. Hexagon infill is with the
highest strength while line infill is with the shortest print time. Triangle infill takes
slightly more time than line infill, but with more cohesiveness between layers.</source>
        <translation>Stabilisce il motivo di riempimento dell&apos;interno del modello. L&apos;esagono è il più
resistente, le linee sono le più rapide. Il triangolo richiede un po&apos; più
di tempo delle linee, ma unisce meglio gli strati.</translation>
    </message>
    <message>
        <source>
3D Infill is a 3D spiral infill shape, generally used when infilling density is lower,
and it is recommended to turn off combined infill function.</source>
        <translation>
Il riempimento 3D è una spirale tridimensionale, usata soprattutto con densità basse;
in questo caso si consiglia di disattivare la combinazione del riempimento.</translation>
    </message>
    <message>
        <source>The infill path direction of first layer (each triangle infill layer
has same path direction).</source>
        <translation>Direzione dei percorsi di riempimento del primo strato (tutti gli strati di riempimento
a triangoli hanno la stessa direzione).</translation>
    </message>
    <message>
        <source>The angle between two adjacent infill layers path.</source>
        <translation>Angolo tra i percorsi di riempimento di due strati adiacenti.</translation>
    </message>
    <message>
        <source>Percentage of extrusion width that will overlap between infill and perimeters.</source>
        <translation>Percentuale della larghezza di estrusione che si sovrappone tra riempimento e perimetri.</translation>
    </message>
    <message>
        <source>It can be used to print the single layer model without seams. Under this circumstance,
the number of perimeter shells is constant to be 1, the density of infill is constant to be
0, and the number of top solid layers is default to be 0.</source>
        <translation>Permette di stampare un modello a parete singola senza cuciture. In questo caso
il numero di perimetri è fisso a 1, la densità di riempimento è fissa a
0 e il numero di strati solidi superiori è 0 per impostazione predefinita.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing top and bottom solid infill.</source>
        <translation>Percentuale della velocità di stampa base per il riempimento solido superiore e inferiore.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing interior infill.</source>
        <translation>Percentuale della velocità di stampa base per il riempimento interno.</translation>
    </message>
    <message>
        <source>This option allows to combine the overlapped infill to speed up printing.
After combined, infill will be thicker while the thickness of perimeter keeps
unchanged. And the combined layer height of Solid Infill is suggested not
more than 0.2mm.</source>
        <translation>Combina il riempimento sovrapposto per stampare più velocemente.
Il riempimento diventa più spesso, mentre lo spessore dei perimetri resta
invariato. L&apos;altezza combinata del riempimento solido non dovrebbe
superare 0,2 mm.</translation>
    </message>
    <message>
        <source>This option allows to combine the overlapped infill to speed up printing.
After combined, infill will be thicker while the thickness of perimeter keeps
unchanged. And the combined layer height of Sparse Infill is suggested not
more than 0.36mm.</source>
        <translation>Combina il riempimento sovrapposto per stampare più velocemente.
Il riempimento diventa più spesso, mentre lo spessore dei perimetri resta
invariato. L&apos;altezza combinata del riempimento non dovrebbe
superare 0,36 mm.</translation>
    </message>
    <message>
        <source>When printing area of an layer is smaller than the threshold area, Quovin 3D Slicer
will not do the combined infilling in this layer, to increase the printing time of
this layer and make sure filament has cooled down before printing next layer.</source>
        <translation>Se l&apos;area stampata di uno strato è inferiore alla soglia, Quovin 3D Slicer
non combina il riempimento in quello strato, per allungarne il tempo di stampa
e lasciar raffreddare il filamento prima dello strato successivo.</translation>
    </message>
    <message>
        <source>At regular intervals layer, force several solid layers to make model more
solid. 0 means not activated.</source>
        <translation>A intervalli regolari di strati aggiunge alcuni strati solidi per rendere il modello più
robusto. 0 significa disattivato.</translation>
    </message>
    <message>
        <source>The number of solid layers force added.</source>
        <translation>Numero di strati solidi aggiunti.</translation>
    </message>
    <message>
        <source>Add adding infill layer control command, which is helpful for strengthening
intensity of materials partly according to the need of model design. Infill flowrate
control has specific setted flowrate from start layer to end layer.</source>
        <translation>Imposta la densità di riempimento per intervalli di strati, per rinforzare
il modello dove il progetto lo richiede. La densità impostata vale
dallo strato iniziale allo strato finale.</translation>
    </message>
    <message>
        <source>Increase the infill density for model reinforcement when the area or width
is smaller than the set value.</source>
        <translation>Aumenta la densità di riempimento per rinforzare il modello quando l&apos;area o la larghezza
è inferiore al valore impostato.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing linear supports.</source>
        <translation>Percentuale della velocità di stampa base per i supporti lineari.</translation>
    </message>
    <message>
        <source>Determines the minimum horizontal space between model and supports,
which makes supports easier to be removed.</source>
        <translation>Stabilisce la distanza orizzontale minima tra modello e supporti,
per rimuovere più facilmente i supporti.</translation>
    </message>
    <message>
        <source>Determines the vertical space between model and supports, which makes
supports easier to be removed.</source>
        <translation>Stabilisce la distanza verticale tra modello e supporti, per
rimuovere più facilmente i supporti.</translation>
    </message>
    <message>
        <source>Determines the vertical space between Raft and supports, which makes
supports easier to remove.</source>
        <translation>Stabilisce la distanza verticale tra raft e supporti, per
rimuovere più facilmente i supporti.</translation>
    </message>
    <message>
        <source>Set path shape of linear support, polyline-shaped path is more beneficial for
support removal while grid-shaped path support structure is more stable.</source>
        <translation>Forma dei percorsi dei supporti lineari: lo zigzag si rimuove più facilmente,
la griglia dà una struttura più stabile.</translation>
    </message>
    <message>
        <source>Set support path density, the larger path density makes more stable
support, but longer printing time and more filament consumption as well.</source>
        <translation>Densità dei percorsi di supporto: una densità maggiore dà supporti più
stabili, ma allunga la stampa e consuma più filamento.</translation>
    </message>
    <message>
        <source>Determines the space between adjacent support paths. Smaller space give finer
surface supported, but take more time to print and against to supports removing.</source>
        <translation>Spaziatura tra percorsi di supporto adiacenti. Una spaziatura minore sostiene meglio
la superficie, ma allunga la stampa e rende più difficile rimuovere i supporti.</translation>
    </message>
    <message>
        <source>The angle between support printing path and the first layer infill printing path.</source>
        <translation>Angolo tra i percorsi dei supporti e i percorsi di riempimento del primo strato.</translation>
    </message>
    <message>
        <source>Setting higher thickness to get the more solid support, while lower thickness
result in easy-remove support.</source>
        <translation>Uno spessore maggiore dà supporti più solidi, uno spessore minore
supporti facili da rimuovere.</translation>
    </message>
    <message>
        <source>Solid top of linear supports will improve printing quality of interface between
model and supports, but makes supports harder to remove.</source>
        <translation>Una parte superiore solida dei supporti lineari migliora l&apos;interfaccia tra
modello e supporti, ma rende i supporti più difficili da rimuovere.</translation>
    </message>
    <message>
        <source>Extend the supports horizontally to avoid the lack of supports at the edge of the model.</source>
        <translation>Espande i supporti in orizzontale per evitare che manchino supporti al bordo del modello.</translation>
    </message>
    <message>
        <source>Print ountline of line support region or not? Print outline to aviod the problem
of incomplete region with line support, otherwise it is better to strip support.</source>
        <translation>Stampare il contorno delle aree di supporto lineare? Il contorno evita aree
incomplete; senza, i supporti si staccano meglio.</translation>
    </message>
    <message>
        <source>The addition of a support base plate helps stabilize support printing.</source>
        <translation>Una piastra di base sotto i supporti rende più stabile la loro stampa.</translation>
    </message>
    <message>
        <source>The greater the density of the bottom valve, the stronger and stronger it takes, the longer the printing time required.</source>
        <translation>Maggiore è la densità della piastra di base, più è robusta e più lunga è la stampa.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing treelike support.</source>
        <translation>Percentuale della velocità di stampa base per i supporti ad albero.</translation>
    </message>
    <message>
        <source>Number of paths superimposed for building treelike support shell.
More paths will generate a thicker skin.</source>
        <translation>Numero di linee sovrapposte che formano il guscio dei supporti ad albero.
Più linee danno un guscio più spesso.</translation>
    </message>
    <message>
        <source>Auto setup Z Hop parameters. Lift the extruder or lower the platform
when the extruder is traveling, to avoid the tree support from being
knocked down by the extruder.</source>
        <translation>Imposta automaticamente il sollevamento Z: l&apos;estrusore sale o il piano scende
durante gli spostamenti, perché l&apos;estrusore non abbatta
i supporti ad albero.</translation>
    </message>
    <message>
        <source>Creates a raft below the model which can help with adhesion and tolerance for non-perfect build plates.</source>
        <translation>Crea un raft sotto il modello, che migliora l&apos;adesione e compensa un piano di stampa non perfetto.</translation>
    </message>
    <message>
        <source>Raft offset from the outline of the model&apos;s first layer.</source>
        <translation>Distanza del raft dal contorno del primo strato del modello.</translation>
    </message>
    <message>
        <source>Determines the vertical space between model and raft, which makes raft easier to be removed.</source>
        <translation>Stabilisce la distanza verticale tra modello e raft, per rimuovere più facilmente il raft.</translation>
    </message>
    <message>
        <source>Set the extrusion ratio for the first layer; the higher the extrusion ratio,
the better the first layer and the more difficult for the raft to be removed.</source>
        <translation>Imposta il rapporto di estrusione del primo strato; più è alto,
migliore è il primo strato e più difficile è rimuovere il raft.</translation>
    </message>
    <message>
        <source>Limits the print speed of the first layer above raft to make models stick to raft better.</source>
        <translation>Limita la velocità di stampa del primo strato sopra il raft, perché il modello aderisca meglio al raft.</translation>
    </message>
    <message>
        <source>Higher bottom layer height will improve adhesion for non-perfect build plates.
When build plate temperature is high, the thicker raft also has better insulation.</source>
        <translation>Uno strato inferiore più alto migliora l&apos;adesione su un piano di stampa non perfetto.
Con il piano molto caldo, un raft più spesso isola anche meglio.</translation>
    </message>
    <message>
        <source>Wider bottom path width makes it easier to paste raft to the build plate,
but the wider path requires the lower printing speed.</source>
        <translation>Percorsi inferiori più larghi fanno aderire meglio il raft al piano di stampa,
ma richiedono una velocità di stampa minore.</translation>
    </message>
    <message>
        <source>The higher filling density, the more stable the raft will paste to build
plate, the longer printing time.</source>
        <translation>Maggiore è la densità, più saldamente il raft aderisce al piano
di stampa, ma più lunga è la stampa.</translation>
    </message>
    <message>
        <source>The higher layer height, the wider extrusion, the slower printing speed
should be chosen, or extruder will not be able to extrusion in time.</source>
        <translation>Più alto è lo strato e più larga l&apos;estrusione, più bassa deve essere la velocità,
altrimenti l&apos;estrusore non riesce a estrudere in tempo.</translation>
    </message>
    <message>
        <source>The thickness of middle raft (transition layers).</source>
        <translation>Spessore degli strati intermedi del raft (strati di transizione).</translation>
    </message>
    <message>
        <source>The layers of middle raft (transition layers).</source>
        <translation>Numero di strati intermedi del raft (strati di transizione).</translation>
    </message>
    <message>
        <source>The lower printing speed, the easier to paste transition layer on bottom layer,
the more printing time it will take.</source>
        <translation>Più bassa è la velocità, meglio lo strato di transizione aderisce allo strato inferiore,
ma più lunga è la stampa.</translation>
    </message>
    <message>
        <source>The thickness of raft top solid layers.</source>
        <translation>Spessore degli strati solidi superiori del raft.</translation>
    </message>
    <message>
        <source>The layers of top raft, when build plate temperature is higher than %1,
it is recommended to print more layers to improve the thermal insulation.</source>
        <translation>Numero di strati superiori del raft; se il piano di stampa supera %1,
si consiglia di stampare più strati per un migliore isolamento termico.</translation>
    </message>
    <message>
        <source>The lower speed, the better surface finish the top raft will have, the
longer printing time.</source>
        <translation>Più bassa è la velocità, più liscia è la parte superiore del raft, ma più
lunga è la stampa.</translation>
    </message>
    <message>
        <source>Print an extra extrusion path before model printing for stable extrusion later.</source>
        <translation>Stampa un percorso di estrusione aggiuntivo prima del modello per stabilizzare l&apos;estrusione successiva.</translation>
    </message>
    <message>
        <source>Determines the spacing between pre-extrusion path and the outline of the model&apos;s first layer.</source>
        <translation>Stabilisce la distanza tra il percorso di pre-estrusione e il contorno del primo strato del modello.</translation>
    </message>
    <message>
        <source>Determines the length of pre-extrusion path.</source>
        <translation>Stabilisce la lunghezza del percorso di pre-estrusione.</translation>
    </message>
    <message>
        <source>Speed at which the filament is pre-extruded.</source>
        <translation>Velocità di pre-estrusione del filamento.</translation>
    </message>
    <message>
        <source>Creates a wall around the model to scrape oozing from the idle extruder.
It&apos;s suggested to enable in dual extrusion printing.</source>
        <translation>Crea una parete attorno al modello per pulire le colature dell&apos;estrusore inattivo.
Consigliata nella stampa a doppio estrusore.</translation>
    </message>
    <message>
        <source>Number of paths superimposed for building wall. More paths will
generate a higher strength wall but take more print time.</source>
        <translation>Numero di linee sovrapposte che formano la parete. Più linee danno
una parete più robusta, ma allungano la stampa.</translation>
    </message>
    <message>
        <source>Determines the spacing between model and wall.</source>
        <translation>Stabilisce la distanza tra modello e parete.</translation>
    </message>
    <message>
        <source>Speed at which the wall is printed.</source>
        <translation>Velocità di stampa della parete.</translation>
    </message>
    <message>
        <source>Expand the outline of model&apos;s bottom layers to a Brim which helps
anchor the edges of the model to the plate to avoid warping.</source>
        <translation>Estende il contorno degli strati inferiori del modello in un brim che aiuta
ad ancorare i bordi del modello al piano ed evita deformazioni.</translation>
    </message>
    <message>
        <source>The contact area between the model and the build plate. If the data
lower than this value, birm will be added automatically.</source>
        <translation>Area di contatto tra modello e piano di stampa. Se è
inferiore a questo valore, il brim viene aggiunto automaticamente.</translation>
    </message>
    <message>
        <source>The width of Brim, the wider brim is, the more stable it will be
the longer it will take.</source>
        <translation>Larghezza del brim: più è largo, più è stabile,
ma più lunga è la stampa.</translation>
    </message>
    <message>
        <source>A smaller gap can improve the connection strength while
a larger gap will make disassembling easier.</source>
        <translation>Una distanza minore rende il collegamento più robusto,
una maggiore facilita la rimozione.</translation>
    </message>
    <message>
        <source>The more layer of Brim the better anchoring the edges of the model,
the harder to remove.</source>
        <translation>Più strati ha il brim, meglio sono ancorati i bordi del modello,
ma più difficile è rimuoverlo.</translation>
    </message>
    <message>
        <source>Speed at which the Brim is printed.</source>
        <translation>Velocità di stampa del brim.</translation>
    </message>
    <message>
        <source>The width of extrusion path. The default value is 0.4mm which equals the diameter of nozzle.</source>
        <translation>Larghezza del percorso di estrusione. Il valore predefinito di 0,4 mm è pari al diametro dell&apos;ugello.</translation>
    </message>
    <message>
        <source>Determines the extrusion path resolution when model is over-detailed. The bigger the value is,
the lower path coordinate resolution is. However, the extrusion precision will be higher.</source>
        <translation>Stabilisce la risoluzione dei percorsi di estrusione per modelli troppo dettagliati. Più alto è il valore,
più bassa è la risoluzione delle coordinate, ma più precisa è l&apos;estrusione.</translation>
    </message>
    <message>
        <source>Extrusion multiplier for all extrusion movements.</source>
        <translation>Moltiplicatore di estrusione per tutti i movimenti di estrusione.</translation>
    </message>
    <message>
        <source>Extrusion multiplier for the first layer extrusion movement.</source>
        <translation>Moltiplicatore di estrusione per i movimenti di estrusione del primo strato.</translation>
    </message>
    <message>
        <source>Go over the top surface one additional time, but this time extruding very
little material. This is meant to melt the plastic on top further, creating a
smoother surface. The pressure is the nozzle chamber is kept high so that
the creases in the surface are filled with material.</source>
        <translation>Ripassa ancora una volta sulla superficie superiore estrudendo pochissimo
materiale. La plastica in superficie si fonde ulteriormente, ottenendo
una superficie più liscia. La pressione nell&apos;ugello resta alta perché
i solchi della superficie si riempiano di materiale.</translation>
    </message>
    <message>
        <source>Randomly jitter while printing the outer wall, so that the surface has a
rough and fuzzy look.</source>
        <translation>Fa vibrare l&apos;ugello a caso durante la stampa della parete esterna, così che la superficie
abbia un aspetto ruvido e irregolare.</translation>
    </message>
    <message>
        <source>Jitter only the parts&apos; outlines ans not the parts&apos; holes.</source>
        <translation>Rende ruvidi solo i contorni esterni delle parti, non i fori.</translation>
    </message>
    <message>
        <source>The width within which to jitter, It&apos;s advised to keep this below the outer
wall width, since the inner walls are unaltered.</source>
        <translation>Ampiezza della vibrazione; si consiglia di tenerla sotto la larghezza della parete
esterna, perché le pareti interne non cambiano.</translation>
    </message>
    <message>
        <source>The average distance between the random points introduced on each line segment.
Note that the original points of the polygon are discarded, so a high smoothness
results in a reduction of the resolution, This value must be higher than half the Fuzzy
Skin Thickness.</source>
        <translation>Distanza media tra i punti casuali aggiunti su ogni segmento.
I punti originali del poligono vengono scartati, quindi un valore alto
riduce la risoluzione. Questo valore deve superare metà dello
spessore della superficie ruvida.</translation>
    </message>
    <message>
        <source>This parameter refers to the nozzle&apos;s ability to extrude material in a given time.
Different materials have different parameters, and higher extrusion rates
allow for higher printing speeds.</source>
        <translation>Indica quanto materiale l&apos;ugello può estrudere in un dato tempo.
Ogni materiale ha i propri valori; una portata maggiore
consente velocità di stampa maggiori.</translation>
    </message>
    <message>
        <source>Set up the time to turn on the cooling fan.</source>
        <translation>Imposta quando accendere la ventola di raffreddamento.</translation>
    </message>
    <message>
        <source>You can set different fan speed based on the different layer structure. Setting
air flow according to different model structure, improving cooling quality.</source>
        <translation>Imposta velocità della ventola diverse secondo la struttura degli strati.
Adattare il flusso d&apos;aria al modello migliora il raffreddamento.</translation>
    </message>
    <message>
        <source>Set the status of cooling fan on the printer backboard.</source>
        <translation>Imposta lo stato della ventola sul retro della stampante.</translation>
    </message>
    <message>
        <source>When the print area of one layer is less than the area threshold, printer will
slow down to ensure enough time for filament cooling.</source>
        <translation>Se l&apos;area stampata di uno strato è inferiore alla soglia, la stampante
rallenta per dare al filamento il tempo di raffreddarsi.</translation>
    </message>
    <message>
        <source>When the print area of one layer is less than the area threshold, printer will
delay printing to ensure enough time for filament cooling. Printer doesn&apos;t
delay printing for filament cooling if the Delay Area Threshold is 0.</source>
        <translation>Se l&apos;area stampata di uno strato è inferiore alla soglia, la stampante
attende per dare al filamento il tempo di raffreddarsi. Non attende
se la soglia area di attesa è 0.</translation>
    </message>
    <message>
        <source>The maximum delay time for filament cooling.</source>
        <translation>Attesa massima per il raffreddamento del filamento.</translation>
    </message>
    <message>
        <source>Compensation model %1 axis size, set positive to enlarge height
and set negative to reduce height.</source>
        <translation>Compensa la dimensione del modello sull&apos;asse %1: un valore positivo ingrandisce,
un valore negativo riduce.</translation>
    </message>
    <message>
        <source>Adjust extrusion paths to compensate printing error.</source>
        <translation>Regola i percorsi di estrusione per compensare gli errori di stampa.</translation>
    </message>
    <message>
        <source>Adjust the model&apos;s outer diameter, set positive to enlarge dimension
and set negative to shrink dimension.</source>
        <translation>Regola il diametro esterno del modello: un valore positivo aumenta la misura,
un valore negativo la riduce.</translation>
    </message>
    <message>
        <source>Adjust the model&apos;s inner diameter, set positive to enlarge dimension
and set negative to shrink dimension.</source>
        <translation>Regola il diametro interno del modello: un valore positivo aumenta la misura,
un valore negativo la riduce.</translation>
    </message>
    <message>
        <source>Speed at which the Wiping Tower is printed.</source>
        <translation>Velocità di stampa della torre di spurgo.</translation>
    </message>
    <message>
        <source>Using the bottom up branch of Post to support model, it&apos;s suited to
support the irregular surface, less filament consumption.</source>
        <translation>Sostiene il modello con rami che partono dal basso; adatto alle
superfici irregolari, consuma poco filamento.</translation>
    </message>
    <message>
        <source>Using pillar to identify the support area, those area will generate
linear supports after slice done, it&apos;s suited to support flat surface
with large area, more filament consumption.</source>
        <translation>Dei pilastri individuano l&apos;area di supporto, dove dopo lo slicing vengono
generati supporti lineari; adatto a superfici piane
ampie, consuma più filamento.</translation>
    </message>
    <message>
        <source>The parameters used to judge whether the model surface need to generate
the supports. The higher the value, the less the supports.</source>
        <translation>Parametro che stabilisce se una superficie del modello ha bisogno di
supporti. Più alto è il valore, meno supporti.</translation>
    </message>
    <message>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation>Diametro del fusto di supporto: più è grande,
più il supporto è robusto e difficile da rimuovere.</translation>
    </message>
    <message>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation>Diametro della base del fusto: più è grande, meglio
i supporti aderiscono al piano, ma più sono difficili da rimuovere.</translation>
    </message>
    <message>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation>Altezza della base rinforzata del supporto: più è alta,
più il piede del supporto è robusto e difficile da rimuovere.</translation>
    </message>
    <message>
        <source>Used to identify the widen of the support area of the pillar, the smaller
size of pillar the finer the area identification, the longer the time automatic
 support and slice, and against to manually add or delete.</source>
        <translation>Dimensione dei pilastri che individuano l&apos;area di supporto. Più sono piccoli
i pilastri, più l&apos;area è precisa, ma più lunghi sono i supporti automatici
 e lo slicing, e più scomodi l&apos;aggiunta o l&apos;eliminazione manuale.</translation>
    </message>
    <message>
        <source>Only create the supports contact with the build plate.</source>
        <translation>Crea solo i supporti che poggiano sul piano di stampa.</translation>
    </message>
    <message>
        <source>After finished cutting,the new model will be in their original position,
won&apos;t be shifted automatically anymore.</source>
        <translation>Dopo il taglio i nuovi modelli restano nella posizione originale
e non vengono più spostati automaticamente.</translation>
    </message>
    <message>
        <source>Optimized effect of tool path and shorten the span of tool path to
improve the effect of floating printing.</source>
        <translation>Ottimizza i percorsi dell&apos;utensile e ne riduce la campata per
stampare meglio le parti sospese.</translation>
    </message>
    <message>
        <source>When the floating area is less than the specified threshold area,
bridge function is not available.</source>
        <translation>Se l&apos;area sospesa è inferiore alla soglia indicata,
la funzione ponte non viene usata.</translation>
    </message>
    <message>
        <source>The ratio of the bridge print speed to the reference speed.</source>
        <translation>Rapporto tra la velocità di stampa dei ponti e la velocità di riferimento.</translation>
    </message>
    <message>
        <source>Lift the extruder or lower the platform when traveling to avoid
the extruder from bumping into the model.</source>
        <translation>Solleva l&apos;estrusore o abbassa il piano durante gli spostamenti per evitare
che l&apos;estrusore urti il modello.</translation>
    </message>
    <message>
        <source>The height at which the extruder is lifted or the platform is
lowered when the extruder is traveling.</source>
        <translation>Altezza di cui l&apos;estrusore viene sollevato o il piano
abbassato durante gli spostamenti dell&apos;estrusore.</translation>
    </message>
    <message>
        <source>When the traveling distance is less than the specified value,
the Z Hop is not performed.</source>
        <translation>Se la distanza dello spostamento è inferiore al valore indicato,
il sollevamento Z non viene eseguito.</translation>
    </message>
    <message>
        <source>Print one model completely and then print the next one. It can reduce the stringing
caused by the nozzle moving back and forth between models.</source>
        <translation>Stampa completamente un modello e poi il successivo. Riduce i fili
dovuti al va e vieni dell&apos;ugello tra i modelli.</translation>
    </message>
    <message>
        <source>Maximum distance from the nozzle center to the extruder border. 
In order to avoid the collision between the extruder and models, 
model spacing must be greater than this distance. If raft or brim
is enabled, the model spacing needs to be additionally increased 
by the maximum width of raft or brim.</source>
        <translation>Distanza massima dal centro dell&apos;ugello al bordo dell&apos;estrusore. 
Per evitare collisioni tra l&apos;estrusore e i modelli, 
la distanza tra i modelli deve superare questo valore. Se è attivo un raft o un brim,
la distanza tra i modelli deve aumentare ancora 
della larghezza massima del raft o del brim.</translation>
    </message>
    <message>
        <source>The minimum distance from the bottom of the nozzle to the Y-axis screw. 
In order to avoid the collision between the gantry and models, only one
model is allowed to exceed this height.</source>
        <translation>Distanza minima tra la parte inferiore dell&apos;ugello e la vite dell&apos;asse Y. 
Per evitare collisioni tra il portale e i modelli, un solo
modello può superare questa altezza.</translation>
    </message>
    <message>
        <source>Model File</source>
        <translation>File del modello</translation>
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
