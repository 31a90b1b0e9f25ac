<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Erhöhen</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>&amp;Verringern</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Farbe auswählen</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Farbton:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Sättigung:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Hellwert:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rot:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Grün:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Bla&amp;u:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>A&amp;lphakanal:</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>&amp;Grundfarben</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Benutzerdefinierte Farben</translation>
    </message>
    <message>
        <source>Cursor at %1, %2, color: %3
Press ESC to cancel</source>
        <translation>Cursor bei %1, %2, Farbe: %3
Zum Abbrechen ESC drücken</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>Zu benutzerdefinierten Farben &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Pick Screen Color</source>
        <translation>Bildschirmfarbe wählen</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>What&apos;s This?</source>
        <translation>Direkthilfe</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Verzeichnisse</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.
Soll die Datei ersetzt werden?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Datei nicht gefunden.
Bitte prüfen Sie, ob der Dateiname richtig ist.</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mein Computer</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;Versteckte Dateien anzeigen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Übergeordnetes Verzeichnis</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Listenansicht</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detailansicht</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Dateien des Typs:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Verzeichnis:</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Verzeichnis nicht gefunden.
Bitte prüfen Sie, ob der Verzeichnisname richtig ist.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>„%1“ ist schreibgeschützt.
Soll die Datei trotzdem gelöscht werden?</translation>
    </message>
    <message>
        <source>Are sure you want to delete &apos;%1&apos;?</source>
        <translation>Soll „%1“ wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Das Verzeichnis konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Zuletzt besucht</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Laufwerk</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Verzeichnis suchen</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Zeige </translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Neuer Ordner</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Auswählen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Datei&amp;name:</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Suchen in:</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Neuen Ordner erstellen</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>count</name>
    <message>
        <source>Layers</source>
        <translation>Schichten</translation>
    </message>
</context>
<context>
    <name>cut</name>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>def</name>
    <message>
        <source>About Quovin 3D Slicer</source>
        <translation>Über Quovin 3D Slicer</translation>
    </message>
    <message>
        <source>Quovin 3D Slicer</source>
        <translation>Quovin 3D Slicer</translation>
    </message>
    <message>
        <source>Connect All</source>
        <translation>Alle verbinden</translation>
    </message>
    <message>
        <source>Connect Machine</source>
        <translation>Drucker verbinden</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Bedienfeld</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Schneiden</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Weight Estimation</source>
        <translation>Gewichtsschätzung</translation>
    </message>
    <message>
        <source>Convert image to stl</source>
        <translation>Bild in STL umwandeln</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Machine Information</source>
        <translation>Druckerinformationen</translation>
    </message>
    <message>
        <source>Model Gallery</source>
        <translation>Modellgalerie</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Multi-Machine Control</source>
        <translation>Mehrere Drucker steuern</translation>
    </message>
    <message>
        <source>On Board Preferences</source>
        <translation>Druckereinstellungen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Reset Motherboard Completely</source>
        <translation>Hauptplatine vollständig zurücksetzen</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Save New Profile</source>
        <translation>Neues Profil speichern</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalieren</translation>
    </message>
    <message>
        <source>Select a file for loading</source>
        <translation>Datei zum Laden auswählen</translation>
    </message>
    <message>
        <source>Select type of Machine</source>
        <translation>Druckertyp auswählen</translation>
    </message>
    <message>
        <source>Select a path for saving file</source>
        <translation>Speicherort für die Datei auswählen</translation>
    </message>
    <message>
        <source>Select Current Connection</source>
        <translation>Aktuelle Verbindung auswählen</translation>
    </message>
    <message>
        <source>Slice Information</source>
        <translation>Slice-Informationen</translation>
    </message>
    <message>
        <source>Supports Options</source>
        <translation>Stützen-Optionen</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>Set View</source>
        <translation>Ansicht festlegen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>D&amp;rucken</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>Datei laden...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Beispiele</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Zuletzt verwendete Dateien</translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation>Liste der Dateien leeren</translation>
    </message>
    <message>
        <source>Clear recent connections</source>
        <translation>Liste der Verbindungen leeren</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Empty Undo-Stack</source>
        <translation>Rückgängig-Verlauf leeren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation>Alle automatisch anordnen</translation>
    </message>
    <message>
        <source>Align Models</source>
        <translation>Modelle ausrichten</translation>
    </message>
    <message>
        <source>Mirror Models</source>
        <translation>Modelle spiegeln</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>X spiegeln</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Y spiegeln</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>Z spiegeln</translation>
    </message>
    <message>
        <source>Repair Models</source>
        <translation>Modelle reparieren</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Stützen</translation>
    </message>
    <message>
        <source>Wiping Tower</source>
        <translation>Reinigungsturm</translation>
    </message>
    <message>
        <source>Disconnect All Connection</source>
        <translation>Alle Verbindungen trennen</translation>
    </message>
    <message>
        <source>Recent Connections</source>
        <translation>Letzte Verbindungen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Machine Type</source>
        <translation>Druckertyp</translation>
    </message>
    <message>
        <source>Nozzle Size</source>
        <translation>Düsengröße</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspektivisch</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>Orthografisch</translation>
    </message>
    <message>
        <source>Home View</source>
        <translation>Startansicht</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Ansicht von oben</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>Ansicht von unten</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>Ansicht von links</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>Ansicht von rechts</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>Ansicht von vorn</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>Ansicht von hinten</translation>
    </message>
    <message>
        <source>Show Model Outline</source>
        <translation>Modellumriss anzeigen</translation>
    </message>
    <message>
        <source>Show Model Slice Outline</source>
        <translation>Slice-Umriss des Modells anzeigen</translation>
    </message>
    <message>
        <source>Show Steep Overhang</source>
        <translation>Steile Überhänge anzeigen</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Ein/Aus</translation>
    </message>
    <message>
        <source>Set Overhang Threshold</source>
        <translation>Überhangschwelle festlegen</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Model Sharing</source>
        <translation>Modelle teilen</translation>
    </message>
    <message>
        <source>&amp;Homing</source>
        <translation>&amp;Referenzfahrt</translation>
    </message>
    <message>
        <source>Homing All</source>
        <translation>Alle Achsen referenzieren</translation>
    </message>
    <message>
        <source>Homing X</source>
        <translation>X referenzieren</translation>
    </message>
    <message>
        <source>Homing Y</source>
        <translation>Y referenzieren</translation>
    </message>
    <message>
        <source>Homing Z</source>
        <translation>Z referenzieren</translation>
    </message>
    <message>
        <source>Center Selected Models</source>
        <translation>Ausgewählte Modelle zentrieren</translation>
    </message>
    <message>
        <source>Delete Selected Models</source>
        <translation>Ausgewählte Modelle löschen</translation>
    </message>
    <message>
        <source>Copy Selected Models</source>
        <translation>Ausgewählte Modelle kopieren</translation>
    </message>
    <message>
        <source>Select All Models</source>
        <translation>Alle Modelle auswählen</translation>
    </message>
    <message>
        <source>Choose Right Extruder To Print</source>
        <translation>Mit rechtem Extruder drucken</translation>
    </message>
    <message>
        <source>Choose Left Extruder To Print</source>
        <translation>Mit linkem Extruder drucken</translation>
    </message>
    <message>
        <source>Clear Platform</source>
        <translation>Plattform leeren</translation>
    </message>
    <message>
        <source>Binding Models</source>
        <translation>Modelle verbinden</translation>
    </message>
    <message>
        <source>Unbinding Models</source>
        <translation>Modellverbindung lösen</translation>
    </message>
    <message>
        <source>Split Model</source>
        <translation>Modell aufteilen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>On Platform</source>
        <translation>Auf Plattform</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentrieren</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Start Cut</source>
        <translation>Schnitt starten</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Send GCode</source>
        <translation>G-Code senden</translation>
    </message>
    <message>
        <source>Auto Supports</source>
        <translation>Autom. Stützen</translation>
    </message>
    <message>
        <source>Clear Supports</source>
        <translation>Stützen entfernen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Center X</source>
        <translation>X zentrieren</translation>
    </message>
    <message>
        <source>Center Y</source>
        <translation>Y zentrieren</translation>
    </message>
    <message>
        <source>Center Z</source>
        <translation>Z zentrieren</translation>
    </message>
    <message>
        <source>Make current position zero</source>
        <translation>Aktuelle Position als Nullpunkt</translation>
    </message>
    <message>
        <source>LED Color</source>
        <translation>LED-Farbe</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Turn on LED</source>
        <translation>LED einschalten</translation>
    </message>
    <message>
        <source>Turn off LED</source>
        <translation>LED ausschalten</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>Modell reparieren</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>Modell löschen</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Add Brim</source>
        <translation>Brim hinzufügen</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Konfiguration speichern</translation>
    </message>
    <message>
        <source>Add Raft</source>
        <translation>Raft hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Erneut suchen</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Diese Version überspringen</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Start Slicing</source>
        <translation>Slicen starten</translation>
    </message>
    <message>
        <source>Stop Slicing</source>
        <translation>Slicen stoppen</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normalmodus</translation>
    </message>
    <message>
        <source>Duplicate Mode</source>
        <translation>Duplikatmodus</translation>
    </message>
    <message>
        <source>Mirror Mode</source>
        <translation>Spiegelmodus</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Keep parts in place</source>
        <translation>Teile an Ort und Stelle lassen</translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation>Geschätzte Druckzeit</translation>
    </message>
    <message>
        <source>Estimated Material</source>
        <translation>Geschätztes Material</translation>
    </message>
    <message>
        <source>Estimated Material Right</source>
        <translation>Geschätztes Material rechts</translation>
    </message>
    <message>
        <source>Estimated Material Left</source>
        <translation>Geschätztes Material links</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Beschäftigt</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>Vorheizen</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Druckt</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>Referenzfahrt</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Converting image to stl...</source>
        <translation>Bild wird in STL umgewandelt...</translation>
    </message>
    <message>
        <source>Cutting model...</source>
        <translation>Modell wird geschnitten...</translation>
    </message>
    <message>
        <source>Generating support structures...</source>
        <translation>Stützstrukturen werden erzeugt...</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>Datei wird geladen</translation>
    </message>
    <message>
        <source>Clearing motherboard...</source>
        <translation>Hauptplatine wird zurückgesetzt...</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Datei wird gespeichert</translation>
    </message>
    <message>
        <source>Streaming printing file...</source>
        <translation>Druckdatei wird übertragen...</translation>
    </message>
    <message>
        <source>Sending firmware...</source>
        <translation>Firmware wird gesendet...</translation>
    </message>
    <message>
        <source>Slicing model...</source>
        <translation>Modell wird gesliced...</translation>
    </message>
    <message>
        <source>Repairing model...</source>
        <translation>Modell wird repariert...</translation>
    </message>
    <message>
        <source>Split model...</source>
        <translation>Modell wird aufgeteilt...</translation>
    </message>
    <message>
        <source>Select Serial</source>
        <translation>Serielle Schnittstelle wählen</translation>
    </message>
    <message>
        <source>IP Address (port)</source>
        <translation>IP-Adresse (Port)</translation>
    </message>
    <message>
        <source>(Occupied)</source>
        <translation>(Belegt)</translation>
    </message>
    <message>
        <source>Occupied</source>
        <translation>Belegt</translation>
    </message>
    <message>
        <source>Connect Failed</source>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Automatic Scan</source>
        <translation>Automatische Suche</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Machine Detail</source>
        <translation>Druckerdetails</translation>
    </message>
    <message>
        <source>Please wait for get file list.</source>
        <translation>Bitte warten, die Dateiliste wird abgerufen.</translation>
    </message>
    <message>
        <source>File not obtained.</source>
        <translation>Datei nicht abgerufen.</translation>
    </message>
    <message>
        <source>No machine connected,please connect first!</source>
        <translation>Kein Drucker verbunden. Bitte zuerst verbinden!</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>Verschieben nach</translation>
    </message>
    <message>
        <source>Move To Top</source>
        <translation>Nach oben verschieben</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Gruppe löschen</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Gruppe umbenennen</translation>
    </message>
    <message>
        <source>Rename Machine</source>
        <translation>Drucker umbenennen</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Materialtyp</translation>
    </message>
    <message>
        <source>Material Right</source>
        <translation>Material rechts</translation>
    </message>
    <message>
        <source>Material Left</source>
        <translation>Material links</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Extruder</translation>
    </message>
    <message>
        <source>Right Extruder</source>
        <translation>Rechter Extruder</translation>
    </message>
    <message>
        <source>Left Extruder</source>
        <translation>Linker Extruder</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Raft</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Schutzwand</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>Brim</translation>
    </message>
    <message>
        <source>Slice</source>
        <translation>Slicen</translation>
    </message>
    <message>
        <source>Slice Profile</source>
        <translation>Slice-Profil</translation>
    </message>
    <message>
        <source>Layer Height Mode</source>
        <translation>Schichthöhenmodus</translation>
    </message>
    <message>
        <source>Fixed Layer Height</source>
        <translation>Feste Schichthöhe</translation>
    </message>
    <message>
        <source>Variable Layer Height</source>
        <translation>Variable Schichthöhe</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>Schichthöhe</translation>
    </message>
    <message>
        <source>First Layer Height</source>
        <translation>Höhe der ersten Schicht</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Wände</translation>
    </message>
    <message>
        <source>Perimeter Shells</source>
        <translation>Wandlinien</translation>
    </message>
    <message>
        <source>Top Solid Layers</source>
        <translation>Obere massive Schichten</translation>
    </message>
    <message>
        <source>Bottom Solid Layers</source>
        <translation>Untere massive Schichten</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>Fill Density</source>
        <translation>Fülldichte</translation>
    </message>
    <message>
        <source>Fill Pattern</source>
        <translation>Füllmuster</translation>
    </message>
    <message>
        <source>Combine Infill</source>
        <translation>Füllung zusammenfassen</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Sechseck</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>3D Infill</source>
        <translation>3D-Füllung</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Maximum shell speed above the support</source>
        <translation>Max. Wandgeschwindigkeit über Stützen</translation>
    </message>
    <message>
        <source>Maximum infill speed above the support</source>
        <translation>Max. Füllgeschwindigkeit über Stützen</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>Druckgeschwindigkeit</translation>
    </message>
    <message>
        <source>Travel Speed</source>
        <translation>Verfahrgeschwindigkeit</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Plattform</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Automatch</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Immer an</translation>
    </message>
    <message>
        <source>Always Off</source>
        <translation>Immer aus</translation>
    </message>
    <message>
        <source>ON (when first layer printed)</source>
        <translation>AN (nach der ersten Schicht)</translation>
    </message>
    <message>
        <source>ON (while printing raft top)</source>
        <translation>AN (beim Drucken der Raft-Oberseite)</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Extruder Temperature</source>
        <translation>Extrudertemperatur</translation>
    </message>
    <message>
        <source>Right Extruder Temperature</source>
        <translation>Temperatur rechter Extruder</translation>
    </message>
    <message>
        <source>Left Extruder Temperature</source>
        <translation>Temperatur linker Extruder</translation>
    </message>
    <message>
        <source>Platform Temperature</source>
        <translation>Plattformtemperatur</translation>
    </message>
    <message>
        <source>Chamber Temperature</source>
        <translation>Bauraumtemperatur</translation>
    </message>
    <message>
        <source>Chamber Preheat Time</source>
        <translation>Vorheizzeit Bauraum</translation>
    </message>
    <message>
        <source>Temperature Control List</source>
        <translation>Temperatur je Schicht</translation>
    </message>
    <message>
        <source>Control Module</source>
        <translation>Steuermodul</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Bauraum</translation>
    </message>
    <message>
        <source>Start Layer</source>
        <translation>Startschicht</translation>
    </message>
    <message>
        <source>End Layer</source>
        <translation>Endschicht</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Schicht</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Slow Down First Few Layers</source>
        <translation>Erste Schichten verlangsamen</translation>
    </message>
    <message>
        <source>First Few Layers Max Speed</source>
        <translation>Max. Geschwindigkeit erste Schichten</translation>
    </message>
    <message>
        <source>Slow Down For Overhangs</source>
        <translation>Bei Überhängen verlangsamen</translation>
    </message>
    <message>
        <source>Enable &quot;Slow Down For Overhangs&quot;</source>
        <translation>„Bei Überhängen verlangsamen“ aktivieren</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;75%</source>
        <translation>Max. Geschwindigkeit bei Überhang &gt;75%</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;50%</source>
        <translation>Max. Geschwindigkeit bei Überhang &gt;50%</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;25%</source>
        <translation>Max. Geschwindigkeit bei Überhang &gt;25%</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;10%</source>
        <translation>Max. Geschwindigkeit bei Überhang &gt;10%</translation>
    </message>
    <message>
        <source>Maximum Speed When Enable Overhang Infill</source>
        <translation>Max. Geschwindigkeit bei Überhangfüllung</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Beschleunigung</translation>
    </message>
    <message>
        <source>Default Acceleration</source>
        <translation>Standardbeschleunigung</translation>
    </message>
    <message>
        <source>Exterior Shell Acceleration</source>
        <translation>Beschleunigung Außenwand</translation>
    </message>
    <message>
        <source>Interior Shell Acceleration</source>
        <translation>Beschleunigung Innenwände</translation>
    </message>
    <message>
        <source>Solid Infill Acceleration</source>
        <translation>Beschleunigung massive Füllung</translation>
    </message>
    <message>
        <source>Sparse Infill Acceleration</source>
        <translation>Beschleunigung Füllung</translation>
    </message>
    <message>
        <source>Travel Acceleration</source>
        <translation>Beschleunigung Verfahrwege</translation>
    </message>
    <message>
        <source>Retract Speed</source>
        <translation>Einzugsgeschwindigkeit</translation>
    </message>
    <message>
        <source>Right Retract Speed</source>
        <translation>Einzugsgeschwindigkeit rechts</translation>
    </message>
    <message>
        <source>Left Retract Speed</source>
        <translation>Einzugsgeschwindigkeit links</translation>
    </message>
    <message>
        <source>Extrude Speed</source>
        <translation>Extrusionsgeschwindigkeit</translation>
    </message>
    <message>
        <source>Right Extrude Speed</source>
        <translation>Extrusionsgeschwindigkeit rechts</translation>
    </message>
    <message>
        <source>Left Extrude Speed</source>
        <translation>Extrusionsgeschwindigkeit links</translation>
    </message>
    <message>
        <source>Extra Restart Length</source>
        <translation>Zusätzliche Neustartlänge</translation>
    </message>
    <message>
        <source>Right Extra Restart Length</source>
        <translation>Zusätzliche Neustartlänge rechts</translation>
    </message>
    <message>
        <source>Left Extra Restart Length</source>
        <translation>Zusätzliche Neustartlänge links</translation>
    </message>
    <message>
        <source>Retraction While Switch Extruder</source>
        <translation>Einzug beim Extruderwechsel</translation>
    </message>
    <message>
        <source>Infill Density Control</source>
        <translation>Fülldichte je Schicht</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement</source>
        <translation>Verstärkung kleiner Flächen</translation>
    </message>
    <message>
        <source>Enable Small Area Filling Reinforcement</source>
        <translation>Verstärkung kleiner Flächen aktivieren</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Threshold</source>
        <translation>Schwelle Verstärkung kleiner Flächen</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Width</source>
        <translation>Breite Verstärkung kleiner Flächen</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Density</source>
        <translation>Dichte Verstärkung kleiner Flächen</translation>
    </message>
    <message>
        <source>Angle Between Model</source>
        <translation>Winkel zum Modell</translation>
    </message>
    <message>
        <source>Cooling Fan Control</source>
        <translation>Lüftersteuerung</translation>
    </message>
    <message>
        <source>Right Cooling Fan Control</source>
        <translation>Lüftersteuerung rechts</translation>
    </message>
    <message>
        <source>Left Cooling Fan Control</source>
        <translation>Lüftersteuerung links</translation>
    </message>
    <message>
        <source>Cooling Fan Default Speed</source>
        <translation>Lüfter-Standarddrehzahl</translation>
    </message>
    <message>
        <source>Right Cooling Fan Default Speed</source>
        <translation>Lüfter-Standarddrehzahl rechts</translation>
    </message>
    <message>
        <source>Left Cooling Fan Default Speed</source>
        <translation>Lüfter-Standarddrehzahl links</translation>
    </message>
    <message>
        <source>Cooling Fan Control List</source>
        <translation>Lüfterdrehzahl je Schicht</translation>
    </message>
    <message>
        <source>Right Cooling Fan Control List</source>
        <translation>Lüfterdrehzahl je Schicht rechts</translation>
    </message>
    <message>
        <source>Left Cooling Fan Control List</source>
        <translation>Lüfterdrehzahl je Schicht links</translation>
    </message>
    <message>
        <source>Back Fan Speed</source>
        <translation>Drehzahl Rückwandlüfter</translation>
    </message>
    <message>
        <source>Fan For Model Cooling</source>
        <translation>Modellkühllüfter</translation>
    </message>
    <message>
        <source>Speed of Model Cooling Fan</source>
        <translation>Drehzahl Modellkühllüfter</translation>
    </message>
    <message>
        <source>Model Cooling Auxiliary Fan Control List</source>
        <translation>Hilfslüfter je Schicht</translation>
    </message>
    <message>
        <source>Cool Down Inactive Extruder</source>
        <translation>Inaktiven Extruder abkühlen</translation>
    </message>
    <message>
        <source>Heat up Ahead of Time</source>
        <translation>Vorzeitig aufheizen</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Ironing</source>
        <translation>Glätten</translation>
    </message>
    <message>
        <source>Enable Ironing</source>
        <translation>Glätten aktivieren</translation>
    </message>
    <message>
        <source>Fuzzy Skin</source>
        <translation>Raue Außenhaut</translation>
    </message>
    <message>
        <source>Enable Fuzzy Skin</source>
        <translation>Raue Außenhaut aktivieren</translation>
    </message>
    <message>
        <source>Fuzzy Skin Outside Only</source>
        <translation>Raue Außenhaut nur außen</translation>
    </message>
    <message>
        <source>Fuzzy Skin Thickness</source>
        <translation>Dicke raue Außenhaut</translation>
    </message>
    <message>
        <source>Fuzzy Skin Point Dist</source>
        <translation>Punktabstand raue Außenhaut</translation>
    </message>
    <message>
        <source>Linear Advance</source>
        <translation>Linear Advance</translation>
    </message>
    <message>
        <source>K Factor</source>
        <translation>K-Faktor</translation>
    </message>
    <message>
        <source>Right Extruder K Factor</source>
        <translation>K-Faktor rechter Extruder</translation>
    </message>
    <message>
        <source>Left Extruder K Factor</source>
        <translation>K-Faktor linker Extruder</translation>
    </message>
    <message>
        <source>Maximum Flow Rate</source>
        <translation>Maximale Durchflussrate</translation>
    </message>
    <message>
        <source>Material Shrinkage Compensation</source>
        <translation>Schwindungsausgleich</translation>
    </message>
    <message>
        <source>X Compensation</source>
        <translation>X-Ausgleich</translation>
    </message>
    <message>
        <source>Y Compensation</source>
        <translation>Y-Ausgleich</translation>
    </message>
    <message>
        <source>Z Compensation</source>
        <translation>Z-Ausgleich</translation>
    </message>
    <message>
        <source>Z Offset</source>
        <translation>Z-Versatz</translation>
    </message>
    <message>
        <source>Pause At Layers</source>
        <translation>Pause bei Schichten</translation>
    </message>
    <message>
        <source>Pause Layers</source>
        <translation>Pausenschichten</translation>
    </message>
    <message>
        <source>Save As New</source>
        <translation>Als neu speichern</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Profilname</translation>
    </message>
    <message>
        <source>Material Name</source>
        <translation>Materialname</translation>
    </message>
    <message>
        <source>Material Density</source>
        <translation>Materialdichte</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Base Print Speed</source>
        <translation>Basis-Druckgeschwindigkeit</translation>
    </message>
    <message>
        <source>Minimum Speed</source>
        <translation>Mindestgeschwindigkeit</translation>
    </message>
    <message>
        <source>First Layer Maximum Speed</source>
        <translation>Max. Geschwindigkeit erste Schicht</translation>
    </message>
    <message>
        <source>First Layer Maximum Travel Speed</source>
        <translation>Max. Verfahrgeschwindigkeit erste Schicht</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>Einzug</translation>
    </message>
    <message>
        <source>Retraction Length</source>
        <translation>Einzugslänge</translation>
    </message>
    <message>
        <source>Right Extruder Length</source>
        <translation>Länge rechter Extruder</translation>
    </message>
    <message>
        <source>Right Extruder Speed</source>
        <translation>Geschwindigkeit rechter Extruder</translation>
    </message>
    <message>
        <source>Left Extruder Length</source>
        <translation>Länge linker Extruder</translation>
    </message>
    <message>
        <source>Left Extruder Speed</source>
        <translation>Geschwindigkeit linker Extruder</translation>
    </message>
    <message>
        <source>Only Retract When Crossing Outline</source>
        <translation>Nur beim Überqueren von Konturen einziehen</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>Shell Count</source>
        <translation>Linienanzahl</translation>
    </message>
    <message>
        <source>Start Points</source>
        <translation>Startpunkte</translation>
    </message>
    <message>
        <source>closest to specific location</source>
        <translation>nächstgelegen zu einer Position</translation>
    </message>
    <message>
        <source>inner recess point</source>
        <translation>innerer Einbuchtungspunkt</translation>
    </message>
    <message>
        <source>use random start points</source>
        <translation>zufällige Startpunkte</translation>
    </message>
    <message>
        <source>Start Point Acceleration</source>
        <translation>Startpunktbeschleunigung</translation>
    </message>
    <message>
        <source>Enable Start Point Acceleration</source>
        <translation>Startpunktbeschleunigung aktivieren</translation>
    </message>
    <message>
        <source>Start Point Acceleration Distance</source>
        <translation>Beschleunigungsstrecke am Startpunkt</translation>
    </message>
    <message>
        <source>Right Extruder X</source>
        <translation>Rechter Extruder X</translation>
    </message>
    <message>
        <source>Right Extruder Y</source>
        <translation>Rechter Extruder Y</translation>
    </message>
    <message>
        <source>Left Extruder X</source>
        <translation>Linker Extruder X</translation>
    </message>
    <message>
        <source>Left Extruder Y</source>
        <translation>Linker Extruder Y</translation>
    </message>
    <message>
        <source>Permit optimize start points</source>
        <translation>Startpunkte optimieren</translation>
    </message>
    <message>
        <source>Exterior Speed</source>
        <translation>Geschwindigkeit Außenwand</translation>
    </message>
    <message>
        <source>Exterior Maximum Speed</source>
        <translation>Max. Geschwindigkeit Außenwand</translation>
    </message>
    <message>
        <source>Visible Interior Speed</source>
        <translation>Geschwindigkeit sichtbare Innenwände</translation>
    </message>
    <message>
        <source>Visible Interior Max Speed</source>
        <translation>Max. Geschw. sichtbare Innenwände</translation>
    </message>
    <message>
        <source>Invisible Interior Speed</source>
        <translation>Geschwindigkeit verdeckte Innenwände</translation>
    </message>
    <message>
        <source>Invisible Interior Max Speed</source>
        <translation>Max. Geschw. verdeckte Innenwände</translation>
    </message>
    <message>
        <source>Shell Print Order</source>
        <translation>Reihenfolge der Wände</translation>
    </message>
    <message>
        <source>from inner to outer</source>
        <translation>von innen nach außen</translation>
    </message>
    <message>
        <source>from outer to inner</source>
        <translation>von außen nach innen</translation>
    </message>
    <message>
        <source>anti-overrush deceleration</source>
        <translation>Verzögerung gegen Überschwingen</translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation>Startwinkel</translation>
    </message>
    <message>
        <source>Cross Angle</source>
        <translation>Kreuzungswinkel</translation>
    </message>
    <message>
        <source>Overlap Perimeter</source>
        <translation>Wandüberlappung</translation>
    </message>
    <message>
        <source>Vase Mode</source>
        <translation>Vasenmodus</translation>
    </message>
    <message>
        <source>Solid Speed</source>
        <translation>Geschwindigkeit massiv</translation>
    </message>
    <message>
        <source>First Top Solid Layer Speed</source>
        <translation>Geschwindigkeit erste obere Schicht</translation>
    </message>
    <message>
        <source>Sparse Speed</source>
        <translation>Geschwindigkeit Füllung</translation>
    </message>
    <message>
        <source>Maximum Solid Combine</source>
        <translation>Massive Füllung zusammenfassen</translation>
    </message>
    <message>
        <source>Maximum Sparse Combine</source>
        <translation>Füllung zusammenfassen (max.)</translation>
    </message>
    <message>
        <source>Combine Area Threshold</source>
        <translation>Flächenschwelle Zusammenfassen</translation>
    </message>
    <message>
        <source>Strength Infill</source>
        <translation>Verstärkende Füllung</translation>
    </message>
    <message>
        <source>Interval Layers</source>
        <translation>Schichtabstand</translation>
    </message>
    <message>
        <source>Solid Layers</source>
        <translation>Massive Schichten</translation>
    </message>
    <message>
        <source>Select Extruder</source>
        <translation>Extruder wählen</translation>
    </message>
    <message>
        <source>Space to Model (X/Y)</source>
        <translation>Abstand zum Modell (X/Y)</translation>
    </message>
    <message>
        <source>Auto Setup Z Hop</source>
        <translation>Z-Sprung automatisch einrichten</translation>
    </message>
    <message>
        <source>Space to Model (Z)</source>
        <translation>Abstand zum Modell (Z)</translation>
    </message>
    <message>
        <source>Above Raft Extrusion Ratio</source>
        <translation>Extrusionsverhältnis über Raft</translation>
    </message>
    <message>
        <source>Above Raft Maximum Speed</source>
        <translation>Max. Geschwindigkeit über Raft</translation>
    </message>
    <message>
        <source>Space to Raft (Z)</source>
        <translation>Abstand zum Raft (Z)</translation>
    </message>
    <message>
        <source>Path Shape</source>
        <translation>Pfadform</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>Zickzack</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Path Density</source>
        <translation>Pfaddichte</translation>
    </message>
    <message>
        <source>Path Space</source>
        <translation>Pfadabstand</translation>
    </message>
    <message>
        <source>Path Angle</source>
        <translation>Pfadwinkel</translation>
    </message>
    <message>
        <source>Support Thickness</source>
        <translation>Stützendicke</translation>
    </message>
    <message>
        <source>Top Solid Density</source>
        <translation>Dichte der Oberseite</translation>
    </message>
    <message>
        <source>Horizontal Expansion</source>
        <translation>Horizontale Erweiterung</translation>
    </message>
    <message>
        <source>Print Outline</source>
        <translation>Umriss drucken</translation>
    </message>
    <message>
        <source>Raft Layers</source>
        <translation>Raft-Schichten</translation>
    </message>
    <message>
        <source>Raft Density</source>
        <translation>Raft-Dichte</translation>
    </message>
    <message>
        <source>Enable Raft</source>
        <translation>Raft aktivieren</translation>
    </message>
    <message>
        <source>The desired gap between object</source>
        <translation>Gewünschter Abstand zum Objekt</translation>
    </message>
    <message>
        <source>Bottom Layer</source>
        <translation>Unterste Schicht</translation>
    </message>
    <message>
        <source>Middle Layers</source>
        <translation>Mittlere Schichten</translation>
    </message>
    <message>
        <source>Top Layers</source>
        <translation>Obere Schichten</translation>
    </message>
    <message>
        <source>Additions</source>
        <translation>Zusätze</translation>
    </message>
    <message>
        <source>Pre-extrusion</source>
        <translation>Vorextrusion</translation>
    </message>
    <message>
        <source>Enable Pre-extrusion</source>
        <translation>Vorextrusion aktivieren</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Path Length</source>
        <translation>Pfadlänge</translation>
    </message>
    <message>
        <source>Enable Wall</source>
        <translation>Schutzwand aktivieren</translation>
    </message>
    <message>
        <source>Generate Wall inside holes</source>
        <translation>Schutzwand in Löchern erzeugen</translation>
    </message>
    <message>
        <source>Enable Brim</source>
        <translation>Brim aktivieren</translation>
    </message>
    <message>
        <source>Fully Enable</source>
        <translation>Vollständig aktivieren</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Enable By Contact Area</source>
        <translation>Nach Kontaktfläche aktivieren</translation>
    </message>
    <message>
        <source>Max Contact Area</source>
        <translation>Max. Kontaktfläche</translation>
    </message>
    <message>
        <source>Brim Layers</source>
        <translation>Brim-Schichten</translation>
    </message>
    <message>
        <source>Generate Brim inside holes</source>
        <translation>Brim in Löchern erzeugen</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Kühlung</translation>
    </message>
    <message>
        <source>Decelerate/Delay For Filament Cooling</source>
        <translation>Verlangsamen/Warten zum Abkühlen</translation>
    </message>
    <message>
        <source>Deceleration Area Threshold</source>
        <translation>Flächenschwelle Verlangsamen</translation>
    </message>
    <message>
        <source>Delay Area Threshold</source>
        <translation>Flächenschwelle Warten</translation>
    </message>
    <message>
        <source>Maximum Delay Time</source>
        <translation>Maximale Wartezeit</translation>
    </message>
    <message>
        <source>Back Fan Status</source>
        <translation>Status Rückwandlüfter</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Brücke</translation>
    </message>
    <message>
        <source>Enable Bridge</source>
        <translation>Brücken aktivieren</translation>
    </message>
    <message>
        <source>Bridge Area Threshold</source>
        <translation>Flächenschwelle Brücke</translation>
    </message>
    <message>
        <source>Path Width</source>
        <translation>Linienbreite</translation>
    </message>
    <message>
        <source>Path Precision</source>
        <translation>Pfadgenauigkeit</translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation>Extrusionsverhältnis</translation>
    </message>
    <message>
        <source>First Layer Extrusion Ratio</source>
        <translation>Extrusionsverhältnis erste Schicht</translation>
    </message>
    <message>
        <source>Dimensional Adjustments</source>
        <translation>Maßanpassung</translation>
    </message>
    <message>
        <source>Enable Adjustments</source>
        <translation>Anpassung aktivieren</translation>
    </message>
    <message>
        <source>External Compensation</source>
        <translation>Außenmaßausgleich</translation>
    </message>
    <message>
        <source>Internal Compensation</source>
        <translation>Innenmaßausgleich</translation>
    </message>
    <message>
        <source>Z Hop</source>
        <translation>Z-Sprung</translation>
    </message>
    <message>
        <source>Z Hop Mode</source>
        <translation>Z-Sprung-Modus</translation>
    </message>
    <message>
        <source>Always Enable</source>
        <translation>Immer aktiv</translation>
    </message>
    <message>
        <source>Always Disable</source>
        <translation>Immer aus</translation>
    </message>
    <message>
        <source>Enable When Cross Outline</source>
        <translation>Beim Überqueren von Konturen</translation>
    </message>
    <message>
        <source>Z Hop Height</source>
        <translation>Z-Sprung-Höhe</translation>
    </message>
    <message>
        <source>Z Hop Minimum Distance</source>
        <translation>Z-Sprung-Mindestabstand</translation>
    </message>
    <message>
        <source>Sequential Printing</source>
        <translation>Einzeldruck nacheinander</translation>
    </message>
    <message>
        <source>Enable Sequential Printing</source>
        <translation>Nacheinander drucken aktivieren</translation>
    </message>
    <message>
        <source>Nozzle Margin X</source>
        <translation>Düsenabstand X</translation>
    </message>
    <message>
        <source>Nozzle Margin Y</source>
        <translation>Düsenabstand Y</translation>
    </message>
    <message>
        <source>Right Nozzle Margin X</source>
        <translation>Düsenabstand rechts X</translation>
    </message>
    <message>
        <source>Right Nozzle Margin Y</source>
        <translation>Düsenabstand rechts Y</translation>
    </message>
    <message>
        <source>Left Nozzle Margin X</source>
        <translation>Düsenabstand links X</translation>
    </message>
    <message>
        <source>Left Nozzle Margin Y</source>
        <translation>Düsenabstand links Y</translation>
    </message>
    <message>
        <source>Gantry Height</source>
        <translation>Portalhöhe</translation>
    </message>
    <message>
        <source>Machine Name</source>
        <translation>Druckername</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Machine Size</source>
        <translation>Druckergröße</translation>
    </message>
    <message>
        <source>Extruder Count</source>
        <translation>Anzahl Extruder</translation>
    </message>
    <message>
        <source>Jog Controls</source>
        <translation>Achsen verfahren</translation>
    </message>
    <message>
        <source>Jog Mode</source>
        <translation>Verfahrmodus</translation>
    </message>
    <message>
        <source>Continuous Jog</source>
        <translation>Kontinuierlich verfahren</translation>
    </message>
    <message>
        <source>X Right</source>
        <translation>X rechts</translation>
    </message>
    <message>
        <source>X Left</source>
        <translation>X links</translation>
    </message>
    <message>
        <source>X/Y Speed</source>
        <translation>X/Y-Geschwindigkeit</translation>
    </message>
    <message>
        <source>Z Speed</source>
        <translation>Z-Geschwindigkeit</translation>
    </message>
    <message>
        <source>Limit Switch</source>
        <translation>Endschalter</translation>
    </message>
    <message>
        <source>X Maximum Switch</source>
        <translation>X-Max-Endschalter</translation>
    </message>
    <message>
        <source>Y Maximum Switch</source>
        <translation>Y-Max-Endschalter</translation>
    </message>
    <message>
        <source>Z Maximum Switch</source>
        <translation>Z-Max-Endschalter</translation>
    </message>
    <message>
        <source>Z Minimum Switch</source>
        <translation>Z-Min-Endschalter</translation>
    </message>
    <message>
        <source>Filament Detect</source>
        <translation>Filamentsensor</translation>
    </message>
    <message>
        <source>Filament Status</source>
        <translation>Filamentstatus</translation>
    </message>
    <message>
        <source>Filament Loaded</source>
        <translation>Filament eingelegt</translation>
    </message>
    <message>
        <source>Filament Unoaded</source>
        <translation>Kein Filament</translation>
    </message>
    <message>
        <source>Triggered</source>
        <translation>Ausgelöst</translation>
    </message>
    <message>
        <source>Not Triggered</source>
        <translation>Nicht ausgelöst</translation>
    </message>
    <message>
        <source>Stepper Motor Controls</source>
        <translation>Schrittmotoren</translation>
    </message>
    <message>
        <source>Servo Controls</source>
        <translation>Servosteuerung</translation>
    </message>
    <message>
        <source>Extruder Controls</source>
        <translation>Extrudersteuerung</translation>
    </message>
    <message>
        <source>Motor Speed (RPM)</source>
        <translation>Motordrehzahl (U/min)</translation>
    </message>
    <message>
        <source>Extrude Duration</source>
        <translation>Extrusionsdauer</translation>
    </message>
    <message>
        <source>Motor Controls</source>
        <translation>Motorsteuerung</translation>
    </message>
    <message>
        <source>Temperature Controls</source>
        <translation>Temperatursteuerung</translation>
    </message>
    <message>
        <source>Temperature Plot</source>
        <translation>Temperaturverlauf</translation>
    </message>
    <message>
        <source>When Extruder and Platform are both need to heat up, Extruder will NOT heat up until Platform reach the given temperature.</source>
        <translation>Wenn Extruder und Plattform beide aufheizen müssen, heizt der Extruder erst, wenn die Plattform ihre Solltemperatur erreicht hat.</translation>
    </message>
    <message>
        <source>Supports Type</source>
        <translation>Stützentyp</translation>
    </message>
    <message>
        <source>Treelike</source>
        <translation>Baumartig</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Overhang Threshold</source>
        <translation>Überhangschwelle</translation>
    </message>
    <message>
        <source>Post Diameter</source>
        <translation>Stammdurchmesser</translation>
    </message>
    <message>
        <source>Base Diameter</source>
        <translation>Fußdurchmesser</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>Fußhöhe</translation>
    </message>
    <message>
        <source>Pillar Size</source>
        <translation>Säulengröße</translation>
    </message>
    <message>
        <source>Touch Platform Only</source>
        <translation>Nur von der Plattform</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Base Size</source>
        <translation>Basisgröße</translation>
    </message>
    <message>
        <source>Shell Thickness</source>
        <translation>Wanddicke</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Color Theme</source>
        <translation>Farbschema</translation>
    </message>
    <message>
        <source>Light Theme</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Auto layout newly-imported model</source>
        <translation>Neu importierte Modelle automatisch anordnen</translation>
    </message>
    <message>
        <source>Preferred Extruder</source>
        <translation>Bevorzugter Extruder</translation>
    </message>
    <message>
        <source>Check for Updates after start up</source>
        <translation>Beim Start nach Updates suchen</translation>
    </message>
    <message>
        <source>Basic Mode</source>
        <translation>Basismodus</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Expertenmodus</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Select model from the gallery:</source>
        <translation>Modell aus der Galerie wählen:</translation>
    </message>
    <message>
        <source>The model library is empty, please click &quot;Add&quot; button to add a model.</source>
        <translation>Die Modellbibliothek ist leer. Klicken Sie auf „Hinzufügen“, um ein Modell hinzuzufügen.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Add To Platform</source>
        <translation>Zur Plattform hinzufügen</translation>
    </message>
    <message>
        <source>Select a model for adding</source>
        <translation>Modell zum Hinzufügen auswählen</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Kugel</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Röhre</translation>
    </message>
    <message>
        <source>Canister</source>
        <translation>Dose</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lampe</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Stempel</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Darker is thicker</source>
        <translation>Dunkler ist dicker</translation>
    </message>
    <message>
        <source>Lighter is thicker</source>
        <translation>Heller ist dicker</translation>
    </message>
    <message>
        <source>Equatorial Diameter</source>
        <translation>Äquatordurchmesser</translation>
    </message>
    <message>
        <source>Base Thickness</source>
        <translation>Sockeldicke</translation>
    </message>
    <message>
        <source>Maximum Thickness</source>
        <translation>Maximale Dicke</translation>
    </message>
    <message>
        <source>Pattern Thickness</source>
        <translation>Musterdicke</translation>
    </message>
    <message>
        <source>Top Solid Thickness</source>
        <translation>Dicke oben massiv</translation>
    </message>
    <message>
        <source>Bottom Solid Thickness</source>
        <translation>Dicke unten massiv</translation>
    </message>
    <message>
        <source>Width (X)</source>
        <translation>Breite (X)</translation>
    </message>
    <message>
        <source>Depth (Y)</source>
        <translation>Tiefe (Y)</translation>
    </message>
    <message>
        <source>Height (Z)</source>
        <translation>Höhe (Z)</translation>
    </message>
    <message>
        <source>Top Diameter</source>
        <translation>Durchmesser oben</translation>
    </message>
    <message>
        <source>Bottom Diameter</source>
        <translation>Durchmesser unten</translation>
    </message>
    <message>
        <source>Enable Ellipsoid</source>
        <translation>Ellipsoid aktivieren</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>Quovin 3D Slicer is a product of Quovin 3D. All rights reserved.</source>
        <translation>Quovin 3D Slicer ist ein Produkt von Quovin 3D. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Change Logs</source>
        <translation>Änderungsprotokoll</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Betreff</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Vorschlag</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Feedback Content</source>
        <translation>Inhalt des Feedbacks</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Anhänge</translation>
    </message>
    <message>
        <source>Send log files</source>
        <translation>Protokolldateien senden</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>Ihre E-Mail</translation>
    </message>
    <message>
        <source>Choose attached files</source>
        <translation>Anhänge auswählen</translation>
    </message>
    <message>
        <source>Sending feedback now...</source>
        <translation>Feedback wird gesendet...</translation>
    </message>
    <message>
        <source>Checking network connection...</source>
        <translation>Netzwerkverbindung wird geprüft...</translation>
    </message>
    <message>
        <source>Extruder Distance</source>
        <translation>Extruderabstand</translation>
    </message>
    <message>
        <source>Machine Name (32 Bytes)</source>
        <translation>Druckername (32 Byte)</translation>
    </message>
    <message>
        <source>Please update the firmware to the latest version on the printer, otherwise the machine name modification may fail.</source>
        <translation>Bitte aktualisieren Sie die Firmware des Druckers auf die neueste Version, sonst kann die Änderung des Druckernamens fehlschlagen.</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Struktur</translation>
    </message>
    <message>
        <source>Only Current Layer</source>
        <translation>Nur aktuelle Schicht</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Schichten</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Solid Fill</source>
        <translation>Massive Füllung</translation>
    </message>
    <message>
        <source>Inner Shell</source>
        <translation>Innenwand</translation>
    </message>
    <message>
        <source>Outer Shell</source>
        <translation>Außenwand</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Verfahrweg</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>Vorschau schließen</translation>
    </message>
    <message>
        <source>Slice Preview</source>
        <translation>Slice-Vorschau</translation>
    </message>
    <message>
        <source>Local Save</source>
        <translation>Lokal speichern</translation>
    </message>
    <message>
        <source>Save To Local</source>
        <translation>Lokal speichern</translation>
    </message>
    <message>
        <source>Send To Printer</source>
        <translation>An Drucker senden</translation>
    </message>
    <message>
        <source>Slice File Name</source>
        <translation>Name der Slice-Datei</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>Suche nach Updates...</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Gcode Filename</source>
        <translation>G-Code-Dateiname</translation>
    </message>
    <message>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation>Keine Modelle ausgewählt. Wählen Sie ein Modell zum Bearbeiten aus.</translation>
    </message>
    <message>
        <source>The current connection has been disconnected. Please re-select the current connection.</source>
        <translation>Die aktuelle Verbindung wurde getrennt. Bitte wählen Sie die aktuelle Verbindung erneut aus.</translation>
    </message>
    <message>
        <source>Select Firmware</source>
        <translation>Firmware auswählen</translation>
    </message>
    <message>
        <source>Please select the machine type first.</source>
        <translation>Bitte wählen Sie zuerst den Druckertyp aus.</translation>
    </message>
    <message>
        <source>Surface to Platform</source>
        <translation>Fläche auf Plattform</translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation>Abstand zwischen Modellen</translation>
    </message>
    <message>
        <source>Uniform Scaling</source>
        <translation>Gleichmäßig skalieren</translation>
    </message>
    <message>
        <source>Base Information</source>
        <translation>Basisinformationen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>File Memory List</source>
        <translation>Gespeicherte Dateien</translation>
    </message>
    <message>
        <source>The current camera is off</source>
        <translation>Die Kamera ist ausgeschaltet</translation>
    </message>
    <message>
        <source>Abnormal connection of camera 
 unable to display </source>
        <translation>Kamera nicht richtig verbunden, 
 Anzeige nicht möglich </translation>
    </message>
    <message>
        <source>Duplicate Count</source>
        <translation>Anzahl Kopien</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Current Print Layer</source>
        <translation>Aktuelle Druckschicht</translation>
    </message>
    <message>
        <source>Something went wrong during generating supports!</source>
        <translation>Beim Erzeugen der Stützen ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>An error occurred while accessing the server.</source>
        <translation>Beim Zugriff auf den Server ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Brims of models will overlap. Please make space between models bigger.</source>
        <translation>Die Brims der Modelle überlappen sich. Bitte vergrößern Sie den Abstand zwischen den Modellen.</translation>
    </message>
    <message>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation>Nach dem Leeren können die bisherigen Schritte nicht mehr rückgängig gemacht oder wiederhergestellt werden. Rückgängig-Verlauf wirklich leeren?</translation>
    </message>
    <message>
        <source>Do you want to abort printing?</source>
        <translation>Möchten Sie den Druck abbrechen?</translation>
    </message>
    <message>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation>Die Datei wird gerade gespeichert. Möchten Sie den Vorgang abbrechen?</translation>
    </message>
    <message>
        <source>Printing file is sending, do you want to abort?</source>
        <translation>Die Druckdatei wird gerade gesendet. Möchten Sie abbrechen?</translation>
    </message>
    <message>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation>Das Slicen läuft. Möchten Sie es abbrechen?</translation>
    </message>
    <message>
        <source>The dual extruder wiping tower cannot print correctly on the single extruder printer, do you want to delete wiping tower?</source>
        <translation>Der Reinigungsturm für zwei Extruder kann auf einem Drucker mit einem Extruder nicht richtig gedruckt werden. Möchten Sie den Reinigungsturm löschen?</translation>
    </message>
    <message>
        <source>The dual extruder wiping tower cannot print correctly under the Mirror or Duplicate mode, do you want to delete wiping tower?</source>
        <translation>Der Reinigungsturm für zwei Extruder kann im Spiegel- oder Duplikatmodus nicht richtig gedruckt werden. Möchten Sie den Reinigungsturm löschen?</translation>
    </message>
    <message>
        <source>Do you want to delete selected group?</source>
        <translation>Möchten Sie die ausgewählte Gruppe löschen?</translation>
    </message>
    <message>
        <source>Tips:When deleting the group, all the machines in the group will also be deleted!</source>
        <translation>Hinweis: Beim Löschen der Gruppe werden auch alle Drucker der Gruppe gelöscht!</translation>
    </message>
    <message>
        <source>Warning: Running your extruder at a high temperature for a long time may damage the extruder (Over %1). Is it continuing to slice?</source>
        <translation>Warnung: Wird der Extruder lange bei hoher Temperatur (über %1) betrieben, kann er beschädigt werden. Trotzdem slicen?</translation>
    </message>
    <message>
        <source>NOW extruder temperature is over %1 please make sure that the nozzle of printer is specific high-temperature nozzle; Otherwise it will cause damage to the 3D Printer. Is it continuing to slice?</source>
        <translation>Die Extrudertemperatur liegt jetzt über %1. Bitte stellen Sie sicher, dass der Drucker eine spezielle Hochtemperaturdüse hat; andernfalls wird der 3D-Drucker beschädigt. Trotzdem slicen?</translation>
    </message>
    <message>
        <source>The wiping tower number is be setted 2, but there is only one wiping tower added. Continuously slice for two extruders by using one wipper tower?</source>
        <translation>Als Anzahl der Reinigungstürme ist 2 eingestellt, aber es ist nur ein Reinigungsturm vorhanden. Für beide Extruder mit einem Reinigungsturm slicen?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation>Die Datei %1 ist bereits vorhanden. Möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <source>Auto Supports will delete current supports, sure to continue?</source>
        <translation>Autom. Stützen löscht die vorhandenen Stützen. Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation>Möchten Sie das Profil „%1“ wirklich entfernen?</translation>
    </message>
    <message>
        <source>If the model with treelike support is saved in %1 file, Quovin 3D Slicer will not able to distinguish between the original model and the support after being reloaded, which will eventually influence the printing quality. Are you sure you would do that?</source>
        <translation>Wird das Modell mit baumartigen Stützen als %1-Datei gespeichert, kann Quovin 3D Slicer nach dem erneuten Laden Modell und Stützen nicht mehr unterscheiden, was die Druckqualität beeinträchtigen kann. Möchten Sie das wirklich tun?</translation>
    </message>
    <message>
        <source>If the model with linear supports is saved as %1 format, the part will be saved without the supports. Are you sure you would do that?</source>
        <translation>Wird das Modell mit linearen Stützen im Format %1 gespeichert, wird es ohne die Stützen gespeichert. Möchten Sie das wirklich tun?</translation>
    </message>
    <message>
        <source>Please make sure there is a &quot;sys&quot; folder in the root directory in SD card when updating the firmware.</source>
        <translation>Bitte stellen Sie beim Aktualisieren der Firmware sicher, dass sich im Stammverzeichnis der SD-Karte ein Ordner „sys“ befindet.</translation>
    </message>
    <message>
        <source>Upgrading firmware might interrupt the printer&apos;s task, ensure your printer is in an idle state.</source>
        <translation>Das Aktualisieren der Firmware kann einen laufenden Auftrag des Druckers unterbrechen. Stellen Sie sicher, dass der Drucker bereit ist.</translation>
    </message>
    <message>
        <source>Clearing motherboard might interrupt the printer&apos;s task, ensure your printer is in an idle state.</source>
        <translation>Das Zurücksetzen der Hauptplatine kann einen laufenden Auftrag des Druckers unterbrechen. Stellen Sie sicher, dass der Drucker bereit ist.</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>Netzwerkfehler!</translation>
    </message>
    <message>
        <source>Connect failed!</source>
        <translation>Verbindung fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Convert image to stl failed!</source>
        <translation>Umwandlung des Bildes in STL fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Something went wrong during Cutting model!</source>
        <translation>Beim Schneiden des Modells ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>The device is not available, please check.</source>
        <translation>Das Gerät ist nicht verfügbar, bitte prüfen.</translation>
    </message>
    <message>
        <source>The extruder will collide with models when printing one at a time. Please make space between models bigger.</source>
        <translation>Beim Drucken nacheinander stößt der Extruder an Modelle. Bitte vergrößern Sie den Abstand zwischen den Modellen.</translation>
    </message>
    <message>
        <source>A new version of the firmware has been downloaded, you can upgrade it now.</source>
        <translation>Eine neue Firmware-Version wurde heruntergeladen. Sie können sie jetzt installieren.</translation>
    </message>
    <message>
        <source>Firmware has been uploaded, reboot your printer to complete the update.</source>
        <translation>Die Firmware wurde übertragen. Starten Sie den Drucker neu, um die Aktualisierung abzuschließen.</translation>
    </message>
    <message>
        <source>Firmware has successfully uploaded to the printer. Please follow the directions on the printer&apos;s display to complete the upgrade.</source>
        <translation>Die Firmware wurde erfolgreich auf den Drucker übertragen. Folgen Sie den Anweisungen auf dem Display des Druckers, um die Aktualisierung abzuschließen.</translation>
    </message>
    <message>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation>Die Druckdatei liegt außerhalb des Druckbereichs; der Drucker kann sie nicht drucken. </translation>
    </message>
    <message>
        <source>The gantry will collide with models when printing one at a time. Please lower the models.</source>
        <translation>Beim Drucken nacheinander stößt das Portal an Modelle. Bitte verringern Sie die Höhe der Modelle.</translation>
    </message>
    <message>
        <source>A group with this name already exists.</source>
        <translation>Eine Gruppe mit diesem Namen ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Profile import failed.</source>
        <translation>Profilimport fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Profile import completed.</source>
        <translation>Profilimport abgeschlossen.</translation>
    </message>
    <message>
        <source>Invalid group name entered.</source>
        <translation>Ungültiger Gruppenname.</translation>
    </message>
    <message>
        <source>Invalid profile name entered.</source>
        <translation>Ungültiger Profilname.</translation>
    </message>
    <message>
        <source>The setting of current layer repeats.</source>
        <translation>Die Einstellung für diese Schicht ist doppelt.</translation>
    </message>
    <message>
        <source>The current layer data has been set.</source>
        <translation>Die Daten für diese Schicht sind bereits festgelegt.</translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation>Laden der Datei fehlgeschlagen</translation>
    </message>
    <message>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC or STEP or STP.</source>
        <translation>Mehrere Dateien können nur gleichzeitig geöffnet werden, wenn sie vom Typ STL, OBJ, 3MF, SLC, STEP oder STP sind.</translation>
    </message>
    <message>
        <source>This machine is already connected.</source>
        <translation>Dieser Drucker ist bereits verbunden.</translation>
    </message>
    <message>
        <source>Machine is busy, pending...</source>
        <translation>Der Drucker ist beschäftigt, bitte warten...</translation>
    </message>
    <message>
        <source>This machine has been occupied.</source>
        <translation>Dieser Drucker ist bereits belegt.</translation>
    </message>
    <message>
        <source>Machine name can not be blank.</source>
        <translation>Der Druckername darf nicht leer sein.</translation>
    </message>
    <message>
        <source>The max number of group is 8.</source>
        <translation>Es sind höchstens 8 Gruppen möglich.</translation>
    </message>
    <message>
        <source>Errors has occured to the model. You can</source>
        <translation>Im Modell wurden Fehler gefunden. Sie können</translation>
    </message>
    <message>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation>Dieses Modell liegt außerhalb der Plattform. Möchten Sie es auf die Plattform setzen?</translation>
    </message>
    <message>
        <source>X-axis print range is %1mm when printing with two extruders.</source>
        <translation>Beim Drucken mit zwei Extrudern beträgt der Druckbereich in X %1 mm.</translation>
    </message>
    <message>
        <source>Continue to slice or not when the model is out of the print range after enabling any of these functions (Raft, Support Horizontal Expansion, Fuzzy Skin, External Compensation, Material Shrinkage Compensation, Z Compensation or Z Hop)?</source>
        <translation>Das Modell liegt außerhalb des Druckbereichs, wenn eine dieser Funktionen aktiviert ist (Raft, horizontale Erweiterung der Stützen, Raue Außenhaut, Außenmaßausgleich, Schwindungsausgleich, Z-Ausgleich oder Z-Sprung). Trotzdem slicen?</translation>
    </message>
    <message>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation>Modelle liegen außerhalb der Plattform. Möchten Sie trotzdem slicen?</translation>
    </message>
    <message>
        <source>The model has been repaired.</source>
        <translation>Das Modell wurde repariert.</translation>
    </message>
    <message>
        <source>The Wiping Tower is off the platform, do you want to continue slicing?</source>
        <translation>Der Reinigungsturm liegt außerhalb der Plattform. Möchten Sie trotzdem slicen?</translation>
    </message>
    <message>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation>Keine Schnittebene vorhanden. Zeichnen Sie zuerst mit der Maus eine Ebene und verwenden Sie dann die Schneiden-Funktion.</translation>
    </message>
    <message>
        <source>No firmware available.</source>
        <translation>Keine Firmware verfügbar.</translation>
    </message>
    <message>
        <source>No machine available.</source>
        <translation>Kein Drucker verfügbar.</translation>
    </message>
    <message>
        <source>No machine available, please connect %1 with USB before use &quot;Update Firmware&quot; function.</source>
        <translation>Kein Drucker verfügbar. Bitte verbinden Sie %1 per USB, bevor Sie „Firmware aktualisieren“ verwenden.</translation>
    </message>
    <message>
        <source>Printing one at a time does not support to use both extruders.</source>
        <translation>Beim Drucken nacheinander können nicht beide Extruder verwendet werden.</translation>
    </message>
    <message>
        <source>Printing one at a time does not support to pause at heights.</source>
        <translation>Beim Drucken nacheinander ist keine Pause bei bestimmten Höhen möglich.</translation>
    </message>
    <message>
        <source>Printing one at a time does not support Wiping Tower.</source>
        <translation>Beim Drucken nacheinander ist kein Reinigungsturm möglich.</translation>
    </message>
    <message>
        <source>Printing one at a time does not support Wall.</source>
        <translation>Beim Drucken nacheinander ist keine Schutzwand möglich.</translation>
    </message>
    <message>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation>Datei fehlt oder es gibt keine Anwendung zum Öffnen der Datei %1.</translation>
    </message>
    <message>
        <source>Open image failed!</source>
        <translation>Bild konnte nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>Nicht genügend Arbeitsspeicher!</translation>
    </message>
    <message>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation>Nicht genügend Arbeitsspeicher! Versuchen Sie, mit [Bearbeiten]--[Rückgängig-Verlauf leeren] Speicher freizugeben.</translation>
    </message>
    <message>
        <source>Pre-extrusions of models will overlap. Please make space between models bigger.</source>
        <translation>Die Vorextrusionen der Modelle überlappen sich. Bitte vergrößern Sie den Abstand zwischen den Modellen.</translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Ein Profil mit diesem Namen ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Raft is suggested to add when printing under mirror/duplicate mode to guarantee the success rate. Would you like to add a Raft?</source>
        <translation>Im Spiegel- oder Duplikatmodus wird ein Raft empfohlen, damit der Druck gelingt. Möchten Sie ein Raft hinzufügen?</translation>
    </message>
    <message>
        <source>A Raft or Brim is suggested for fixing Treelike Supports onto the plate. Would you like to add a Raft or Brim?</source>
        <translation>Ein Raft oder Brim wird empfohlen, um baumartige Stützen auf der Platte zu halten. Möchten Sie ein Raft oder Brim hinzufügen?</translation>
    </message>
    <message>
        <source>A Raft or Brim is suggested for fixing Walls onto the plate. Would you like to add a Raft or Brim ?</source>
        <translation>Ein Raft oder Brim wird empfohlen, um Schutzwände auf der Platte zu halten. Möchten Sie ein Raft oder Brim hinzufügen?</translation>
    </message>
    <message>
        <source>Add wall or not? Suggest that add wall to scrape oozing from idle extruder in dual extrusion printing.</source>
        <translation>Schutzwand hinzufügen? Beim Drucken mit zwei Extrudern wird eine Schutzwand empfohlen, an der austretendes Material des inaktiven Extruders abgestreift wird.</translation>
    </message>
    <message>
        <source>Dual-extrusion models will not print correctly on a single-extruder printer. Convert to print with a single extruder?</source>
        <translation>Modelle für zwei Extruder werden auf einem Drucker mit einem Extruder nicht richtig gedruckt. Für den Druck mit einem Extruder umwandeln?</translation>
    </message>
    <message>
        <source>This printer cannot support dual extruder working independently, convert to print with a single extruder?</source>
        <translation>Dieser Drucker unterstützt keine unabhängig arbeitenden zwei Extruder. Für den Druck mit einem Extruder umwandeln?</translation>
    </message>
    <message>
        <source>Different types of supports cannot exist at the same time, do you want to delete existing supports then change supports type?</source>
        <translation>Verschiedene Stützentypen können nicht gleichzeitig vorhanden sein. Möchten Sie die vorhandenen Stützen löschen und den Stützentyp ändern?</translation>
    </message>
    <message>
        <source>Save changes to this file before closing?</source>
        <translation>Änderungen an dieser Datei vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>Rafts of models will overlap. Please make space between models bigger.</source>
        <translation>Die Rafts der Modelle überlappen sich. Bitte vergrößern Sie den Abstand zwischen den Modellen.</translation>
    </message>
    <message>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation>Die Datei %1 konnte nicht entfernt werden. Versuchen Sie es mit einem anderen Dateinamen erneut.</translation>
    </message>
    <message>
        <source>Something went wrong during repairing model!</source>
        <translation>Beim Reparieren des Modells ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>Error occurred when clearing motherboard!</source>
        <translation>Beim Zurücksetzen der Hauptplatine ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>Clear motherboard completed.</source>
        <translation>Die Hauptplatine wurde zurückgesetzt.</translation>
    </message>
    <message>
        <source>Save file failed</source>
        <translation>Speichern der Datei fehlgeschlagen</translation>
    </message>
    <message>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation>Der Name von %1 erreicht die Grenze von 36 Byte. Bitte kürzen Sie ihn und laden Sie die Datei vor dem Drucken neu.</translation>
    </message>
    <message>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation>Der Dateiname ist für die Übertragung an den 3D-Drucker per USB oder WLAN länger als 36 Byte. Auf %1 kürzen?</translation>
    </message>
    <message>
        <source>Something went wrong during sending firmware!</source>
        <translation>Beim Senden der Firmware ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>Something went wrong during sending printing file!</source>
        <translation>Beim Senden der Druckdatei ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>Something went wrong during slicing!</source>
        <translation>Beim Slicen ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>You are running the latest version of Quovin 3D Slicer.</source>
        <translation>Sie verwenden die neueste Version von Quovin 3D Slicer.</translation>
    </message>
    <message>
        <source>A new version of Quovin 3D Slicer is available, would you like to download?</source>
        <translation>Eine neue Version von Quovin 3D Slicer ist verfügbar. Möchten Sie sie herunterladen?</translation>
    </message>
    <message>
        <source>The value of start layer need smaller than end layer.</source>
        <translation>Die Startschicht muss kleiner als die Endschicht sein.</translation>
    </message>
    <message>
        <source>Quovin 3D Slicer 3.24.0 stop support Quovin 3D Varrow, please download the latest DLP Slicing Software at www.quovin3d.example.</source>
        <translation>Quovin 3D Slicer 3.24.0 unterstützt Quovin 3D Varrow nicht mehr. Bitte laden Sie die neueste DLP-Slicing-Software von www.quovin3d.example herunter.</translation>
    </message>
    <message>
        <source>Supports being out of the printing range after horizontal extension, continue slicing or not?</source>
        <translation>Die Stützen liegen nach der horizontalen Erweiterung außerhalb des Druckbereichs. Trotzdem slicen?</translation>
    </message>
    <message>
        <source>Last task is in progress, pending...</source>
        <translation>Die letzte Aufgabe läuft noch, bitte warten...</translation>
    </message>
    <message>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation>Die TF-Karte des Druckers ist voll.</translation>
    </message>
    <message>
        <source>The thickness of top/bottom layer is too thin to print well (%1mm/%2mm), do you want to slice?</source>
        <translation>Die oberen/unteren Schichten sind zu dünn für einen guten Druck (%1 mm/%2 mm). Möchten Sie trotzdem slicen?</translation>
    </message>
    <message>
        <source>Update firmware task is in progress, pending...</source>
        <translation>Die Firmware wird aktualisiert, bitte warten...</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>Unbekannter Fehler!</translation>
    </message>
    <message>
        <source>Dual-extrusion gcode can&apos;t print on a single-extruder printer.</source>
        <translation>G-Code für zwei Extruder kann nicht auf einem Drucker mit einem Extruder gedruckt werden.</translation>
    </message>
    <message>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation>Die Grafikkarte unterstützt nur alte OpenGL-Versionen. Bitte aktualisieren Sie den Treiber, damit OpenGL 2.1 oder höher unterstützt wird.</translation>
    </message>
    <message>
        <source>This printer cannot support dual extruder working independently, being unable to print this gcode.</source>
        <translation>Dieser Drucker unterstützt keine unabhängig arbeitenden zwei Extruder und kann diesen G-Code nicht drucken.</translation>
    </message>
    <message>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation>Modelle mit Stützen unterstützen die Funktion „Fläche auf Plattform“ nicht.</translation>
    </message>
    <message>
        <source>All connections need to be disconnected first before updating the firmware. Do you want to disconnect all connections?</source>
        <translation>Vor dem Aktualisieren der Firmware müssen alle Verbindungen getrennt werden. Möchten Sie alle Verbindungen trennen?</translation>
    </message>
    <message>
        <source>Use support in printing Vase models, may lead to printing failure because of the possible dangling internal support, continue to slice?</source>
        <translation>Stützen in Vasenmodellen können zu Fehldrucken führen, da innere Stützen frei hängen können. Trotzdem slicen?</translation>
    </message>
    <message>
        <source>The filename is too long to show on %1 (30 bytes), shorten the name to &quot;%2&quot;?</source>
        <translation>Der Dateiname ist zu lang für die Anzeige auf %1 (30 Byte). Auf „%2“ kürzen?</translation>
    </message>
    <message>
        <source>Are you sure to stop printing?</source>
        <translation>Möchten Sie den Druck wirklich stoppen?</translation>
    </message>
    <message>
        <source>Please upgrade to the High Speed suite and firmware version 3.0.</source>
        <translation>Bitte rüsten Sie auf das High-Speed-Kit und die Firmware-Version 3.0 auf.</translation>
    </message>
    <message>
        <source>Model cannot be split.</source>
        <translation>Das Modell kann nicht aufgeteilt werden.</translation>
    </message>
    <message>
        <source>Feedback title can not be blank.</source>
        <translation>Der Betreff des Feedbacks darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Feedback content can not be blank.</source>
        <translation>Der Inhalt des Feedbacks darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation>Der Betreff des Feedbacks ist zu lang, höchstens %1 Byte.</translation>
    </message>
    <message>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation>Der Inhalt des Feedbacks ist zu lang, höchstens %1 Byte.</translation>
    </message>
    <message>
        <source>Can not attach more than %1 file.</source>
        <translation>Es können höchstens %1 Dateien angehängt werden.</translation>
    </message>
    <message>
        <source>Size of attached file can not exceed %1M.</source>
        <translation>Die angehängte Datei darf höchstens %1 MB groß sein.</translation>
    </message>
    <message>
        <source>Errors occurred while sending feedback.</source>
        <translation>Beim Senden des Feedbacks sind Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation>Vielen Dank für Ihren wertvollen Vorschlag. Wir werden uns bemühen, ihn umzusetzen.</translation>
    </message>
    <message>
        <source>Are you sure to terminate sending feedback?</source>
        <translation>Möchten Sie das Senden des Feedbacks wirklich abbrechen?</translation>
    </message>
    <message>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Sie können den Druckertyp über [Drucken]-&gt;[Druckertyp] in der Menüleiste ändern.</translation>
    </message>
    <message>
        <source>Double click surface to touch build platform.</source>
        <translation>Doppelklicken Sie auf eine Fläche, um sie auf die Plattform zu legen.</translation>
    </message>
    <message>
        <source>Two ranges of the per-layer setting &quot;%1&quot; share a layer. Please correct them before slicing.</source>
        <translation>Zwei Bereiche der Einstellung je Schicht &quot;%1&quot; teilen sich eine Schicht. Bitte korrigieren Sie sie vor dem Slicen.</translation>
    </message>
    <message>
        <source>Some of the file could not be read and was left out: %1 faces whose points are not numbers or lie out of range, and %2 lines that could not be read.</source>
        <translation>Ein Teil der Datei konnte nicht gelesen werden und wurde weggelassen: %1 Flächen, deren Punkte keine Zahlen sind oder außerhalb des gültigen Bereichs liegen, und %2 Zeilen, die nicht gelesen werden konnten.</translation>
    </message>
    <message>
        <source>Built-in slicing profiles could not be loaded; the slicing dialogs offer only those that could:</source>
        <translation>Einige integrierte Slicing-Profile konnten nicht geladen werden; die Slicing-Dialoge bieten nur die geladenen an:</translation>
    </message>
    <message>
        <source>Disconnecting, please wait...</source>
        <translation>Verbindung wird getrennt, bitte warten...</translation>
    </message>
    <message>
        <source>Connecting, please wait...</source>
        <translation>Verbindung wird hergestellt, bitte warten...</translation>
    </message>
    <message>
        <source>Closing, please wait...</source>
        <translation>Wird geschlossen, bitte warten...</translation>
    </message>
    <message>
        <source>The work has not ended yet. Please try again in a moment.</source>
        <translation>Der Vorgang ist noch nicht beendet. Bitte versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>%1 was not saved: its folder does not allow new files, and a file is never written over in place, where a failed save would lose it. Please save to another folder.</source>
        <translation>%1 wurde nicht gespeichert: Der Ordner lässt keine neuen Dateien zu, und eine Datei wird nie an Ort und Stelle überschrieben, weil ein fehlgeschlagenes Speichern sie sonst zerstören würde. Bitte speichern Sie in einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The slicing engine does not honour these settings; the job was sliced without them:
%1</source>
        <translation>Die Slicing-Engine berücksichtigt diese Einstellungen nicht; der Auftrag wurde ohne sie in Schichten zerlegt:
%1</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the file %1 cannot be written. The changes you make hold only until the program is closed.</source>
        <translation>Ihre Einstellungen konnten nicht gespeichert werden: Die Datei %1 kann nicht geschrieben werden. Ihre Änderungen gelten nur, bis das Programm geschlossen wird.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends before its last face, and %1 faces are missing from the model.</source>
        <translation>Die Datei ist unvollständig: Sie endet vor ihrer letzten Fläche. Im Modell fehlende Flächen: %1.</translation>
    </message>
    <message>
        <source>The Wiping Tower stands on a model or its supports and would be printed through it. Do you want to continue slicing?</source>
        <translation>Der Reinigungsturm steht auf einem Modell oder dessen Stützen und würde durch es hindurch gedruckt. Möchten Sie trotzdem slicen?</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>Das Bild konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>A size of the chosen shape is zero, negative or not a number. Enter sizes greater than zero.</source>
        <translation>Ein Maß der gewählten Form ist null, negativ oder keine Zahl. Geben Sie Maße größer als null ein.</translation>
    </message>
    <message>
        <source>The model is too small to carry the picture: make its width and depth larger.</source>
        <translation>Das Modell ist zu klein für das Bild: Vergrößern Sie Breite und Tiefe.</translation>
    </message>
    <message>
        <source>The model is too low to carry the picture: make its height larger.</source>
        <translation>Das Modell ist zu niedrig für das Bild: Vergrößern Sie die Höhe.</translation>
    </message>
    <message>
        <source>The shape is too narrow to carry the picture around it: make its diameter larger.</source>
        <translation>Die Form ist zu schmal, um das Bild ringsum zu tragen: Vergrößern Sie den Durchmesser.</translation>
    </message>
    <message>
        <source>The shape is too large: the picture around it would need more faces than one model can hold. Make its diameter smaller.</source>
        <translation>Die Form ist zu groß: Das Bild ringsum bräuchte mehr Flächen, als ein Modell aufnehmen kann. Verkleinern Sie den Durchmesser.</translation>
    </message>
    <message>
        <source>The solid end is as thick as the whole height: make the solid thickness smaller or the height larger.</source>
        <translation>Das massive Ende ist so dick wie die ganze Höhe: Verringern Sie die massive Dicke oder vergrößern Sie die Höhe.</translation>
    </message>
    <message>
        <source>The wall is as thick as the radius: make the base thickness smaller or the diameter larger.</source>
        <translation>Die Wand ist so dick wie der Radius: Verringern Sie die Sockeldicke oder vergrößern Sie den Durchmesser.</translation>
    </message>
    <message>
        <source>%1 part(s) could not be repaired and were kept as they were.</source>
        <translation>Teile, die nicht repariert werden konnten und unverändert beibehalten wurden: %1.</translation>
    </message>
    <message>
        <source>The model has been repaired as far as possible, but it still has defects.</source>
        <translation>Das Modell wurde so weit wie möglich repariert, weist aber noch Fehler auf.</translation>
    </message>
    <message>
        <source>There is no free space left on the platform for the cut parts, so they stay where the model was.</source>
        <translation>Auf der Plattform ist kein freier Platz für die geschnittenen Teile mehr, daher bleiben sie an der Stelle des Modells.</translation>
    </message>
    <message>
        <source>Save changes to the slicing profile &quot;%1&quot;?</source>
        <translation>Änderungen am Slice-Profil „%1“ speichern?</translation>
    </message>
    <message>
        <source>Defective model: %1</source>
        <translation>Fehlerhaftes Modell: %1</translation>
    </message>
    <message>
        <source>Some of the file could not be read and was left out: %1 faces whose points are not numbers or lie out of range.</source>
        <translation>Ein Teil der Datei konnte nicht gelesen werden und wurde weggelassen: %1 Flächen, deren Punkte keine Zahlen sind oder außerhalb des gültigen Bereichs liegen.</translation>
    </message>
    <message>
        <source>Some of the file could not be read and was left out: %1 lines that could not be read.</source>
        <translation>Ein Teil der Datei konnte nicht gelesen werden und wurde weggelassen: %1 Zeilen, die nicht gelesen werden konnten.</translation>
    </message>
    <message>
        <source>The slicer cannot slice these models: they reach beyond what the machine can print.</source>
        <translation>Diese Modelle können nicht geslicet werden: Sie ragen über den Bereich hinaus, den die Maschine drucken kann.</translation>
    </message>
    <message>
        <source>%1: %2 to %3 mm, beyond the plate&apos;s %4 to %5 mm</source>
        <translation>%1: %2 bis %3 mm, über die Plattform von %4 bis %5 mm hinaus</translation>
    </message>
    <message>
        <source>Height: %1 mm, above the machine&apos;s %2 mm</source>
        <translation>Höhe: %1 mm, über der Maschinenhöhe von %2 mm</translation>
    </message>
    <message>
        <source>Height: %1 mm, below the middle of the first layer at %2 mm</source>
        <translation>Höhe: %1 mm, unter der Mitte der ersten Schicht bei %2 mm</translation>
    </message>
    <message>
        <source>No update service is configured, so there is nowhere to look for a newer version.</source>
        <translation>Es ist kein Update-Dienst eingerichtet, daher kann nirgends nach einer neueren Version gesucht werden.</translation>
    </message>
    <message>
        <source>No files are stored on the printer.</source>
        <translation>Auf dem Drucker sind keine Dateien gespeichert.</translation>
    </message>
    <message>
        <source>Do you want to pause printing?</source>
        <translation>Möchten Sie den Druck pausieren?</translation>
    </message>
    <message>
        <source>Nothing is printed between %1 and %2 mm; the parts above would print in the air.</source>
        <translation>Zwischen %1 und %2 mm wird nichts gedruckt; die Teile darüber würden in der Luft gedruckt.</translation>
    </message>
    <message>
        <source>The job has only %1 layers, so the print does not pause at these pause layers: %2</source>
        <translation>Der Auftrag hat nur %1 Schichten, daher hält der Druck bei diesen Pausenschichten nicht an: %2</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Grund: %1</translation>
    </message>
    <message>
        <source>Another machine model</source>
        <translation>Anderes Maschinenmodell</translation>
    </message>
    <message>
        <source>Out of space</source>
        <translation>Kein Speicherplatz</translation>
    </message>
    <message>
        <source>Upload stopped</source>
        <translation>Übertragung gestoppt</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Verbindung verloren</translation>
    </message>
    <message>
        <source>Waiting to send</source>
        <translation>Wartet auf Übertragung</translation>
    </message>
    <message>
        <source>The job did not reach these printers:</source>
        <translation>Der Auftrag hat diese Drucker nicht erreicht:</translation>
    </message>
    <message>
        <source>Tick the printers that are to get the job.</source>
        <translation>Haken Sie die Drucker an, die den Auftrag erhalten sollen.</translation>
    </message>
    <message>
        <source>None of the ticked printers is idle; a job goes to idle printers only.</source>
        <translation>Keiner der angehakten Drucker ist bereit; ein Auftrag geht nur an bereite Drucker.</translation>
    </message>
    <message>
        <source>There is no job a printer can take.</source>
        <translation>Es gibt keinen Auftrag, den ein Drucker annehmen kann.</translation>
    </message>
    <message>
        <source>The wiping tower cannot stand here: its base would reach beyond the platform. Click further inside the platform.</source>
        <translation>Der Reinigungsturm kann hier nicht stehen: Sein Sockel würde über die Plattform hinausragen. Klicken Sie weiter innen auf die Plattform.</translation>
    </message>
    <message>
        <source>The wiping tower cannot stand here: it would stand on a model or its supports. Click on free platform space.</source>
        <translation>Der Reinigungsturm kann hier nicht stehen: Er würde auf einem Modell oder dessen Stützen stehen. Klicken Sie auf eine freie Stelle der Plattform.</translation>
    </message>
    <message>
        <source>Copies that found no free space on the platform: %1 of %2. They stand beside the platform.</source>
        <translation>Kopien, für die auf der Plattform kein freier Platz war: %1 von %2. Sie stehen neben der Plattform.</translation>
    </message>
    <message>
        <source>Models that did not fit on the platform: %1 of %2. They reach beyond it.</source>
        <translation>Modelle, die nicht auf die Plattform passten: %1 von %2. Sie ragen über die Plattform hinaus.</translation>
    </message>
    <message>
        <source>The cut plane does not cross the selected models, so there is nothing to cut. Move the plane into the models.</source>
        <translation>Die Schnittebene schneidet die ausgewählten Modelle nicht, daher gibt es nichts zu schneiden. Verschieben Sie die Ebene in die Modelle.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>Der Dateiname ist zu lang.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 ist ein Ordner.</translation>
    </message>
    <message>
        <source>%1 cannot be written to.</source>
        <translation>In %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>A mail address holds a line break or an angle bracket.</source>
        <translation>Eine E-Mail-Adresse enthält einen Zeilenumbruch oder eine spitze Klammer.</translation>
    </message>
    <message>
        <source>No mail server is configured: %1 is a placeholder.</source>
        <translation>Es ist kein Mailserver eingerichtet: %1 ist nur ein Platzhalter.</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate cannot be trusted.</source>
        <translation>Dem Zertifikat des Mailservers kann nicht vertraut werden.</translation>
    </message>
    <message>
        <source>The mail server refused the request (reply %1).</source>
        <translation>Der Mailserver hat die Anfrage abgelehnt (Antwort %1).</translation>
    </message>
    <message>
        <source>The mail server&apos;s answer could not be understood.</source>
        <translation>Die Antwort des Mailservers war unverständlich.</translation>
    </message>
    <message>
        <source>The mail server offers no encryption, so the password was not sent.</source>
        <translation>Der Mailserver bietet keine Verschlüsselung an, daher wurde das Passwort nicht gesendet.</translation>
    </message>
    <message>
        <source>The mail server could not be reached within %1 ms.</source>
        <translation>Der Mailserver war innerhalb von %1 ms nicht erreichbar.</translation>
    </message>
    <message>
        <source>The mail server did not answer within %1 ms.</source>
        <translation>Der Mailserver hat nicht innerhalb von %1 ms geantwortet.</translation>
    </message>
    <message>
        <source>Sending the message to the mail server timed out after %1 ms.</source>
        <translation>Das Senden der Nachricht an den Mailserver wurde nach %1 ms wegen Zeitüberschreitung abgebrochen.</translation>
    </message>
    <message>
        <source>The mail server refused the connection.</source>
        <translation>Der Mailserver hat die Verbindung abgelehnt.</translation>
    </message>
    <message>
        <source>The mail server&apos;s address could not be found.</source>
        <translation>Die Adresse des Mailservers wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The mail server closed the connection.</source>
        <translation>Der Mailserver hat die Verbindung getrennt.</translation>
    </message>
    <message>
        <source>The connection to the mail server failed.</source>
        <translation>Die Verbindung zum Mailserver ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The attached file %1 could not be read.</source>
        <translation>Die angehängte Datei %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Only values from %1 to %2 are possible; %3 is used.</source>
        <translation>Möglich sind nur Werte von %1 bis %2; %3 wird verwendet.</translation>
    </message>
    <message>
        <source>Not a number: enter a value from %1 to %2.</source>
        <translation>Keine Zahl: Geben Sie einen Wert von %1 bis %2 ein.</translation>
    </message>
    <message>
        <source>Nothing of %3 is printed between %1 and %2 mm; the parts above would print in the air.</source>
        <translation>Von %3 wird zwischen %1 und %2 mm nichts gedruckt; die Teile darüber würden in der Luft gedruckt.</translation>
    </message>
    <message>
        <source>Nothing is printed between %1 and %2 mm; the parts above stand on supports there, apart from the parts below.</source>
        <translation>Zwischen %1 und %2 mm wird nichts gedruckt; die Teile darüber stehen dort auf Stützen, getrennt von den Teilen darunter.</translation>
    </message>
    <message>
        <source>Nothing of %3 is printed between %1 and %2 mm; the parts above stand on supports there, apart from the parts below.</source>
        <translation>Von %3 wird zwischen %1 und %2 mm nichts gedruckt; die Teile darüber stehen dort auf Stützen, getrennt von den Teilen darunter.</translation>
    </message>
    <message>
        <source>Rounded to %1, the nearest value this field can hold.</source>
        <translation>Gerundet auf %1, den nächsten Wert, den dieses Feld aufnehmen kann.</translation>
    </message>
    <message>
        <source>%1 is not a valid network address.</source>
        <translation>%1 ist keine gültige Netzwerkadresse.</translation>
    </message>
    <message>
        <source>%1 refused the connection: no printer accepts connections at this port.</source>
        <translation>%1 hat die Verbindung abgelehnt: An diesem Port nimmt kein Drucker Verbindungen an.</translation>
    </message>
    <message>
        <source>%1 did not answer. Check the address and that the printer is switched on and in this network.</source>
        <translation>%1 hat nicht geantwortet. Prüfen Sie die Adresse und ob der Drucker eingeschaltet und in diesem Netzwerk ist.</translation>
    </message>
    <message>
        <source>%1 accepted the connection but did not answer as a printer: check the port.</source>
        <translation>%1 hat die Verbindung angenommen, aber nicht wie ein Drucker geantwortet: Prüfen Sie den Port.</translation>
    </message>
    <message>
        <source>File unreadable</source>
        <translation>Datei nicht lesbar</translation>
    </message>
    <message>
        <source>The print file %1 could not be read: %2</source>
        <translation>Die Druckdatei %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The slicer cannot slice this print: it reaches beyond what the machine can print.</source>
        <translation>Dieser Druck kann nicht geslicet werden: Er ragt über den Bereich hinaus, den die Maschine drucken kann.</translation>
    </message>
    <message>
        <source>The wiping tower reaches beyond the plate.</source>
        <translation>Der Reinigungsturm ragt über die Plattform hinaus.</translation>
    </message>
    <message>
        <source>The raft around the wiping tower reaches beyond the plate.</source>
        <translation>Das Raft um den Reinigungsturm ragt über die Plattform hinaus.</translation>
    </message>
    <message>
        <source>The brim around the wiping tower reaches beyond the plate.</source>
        <translation>Der Brim um den Reinigungsturm ragt über die Plattform hinaus.</translation>
    </message>
    <message>
        <source>The skirt around the wiping tower reaches beyond the plate.</source>
        <translation>Der Skirt um den Reinigungsturm ragt über die Plattform hinaus.</translation>
    </message>
    <message>
        <source>Beside the plate: %1</source>
        <translation>Neben der Plattform: %1</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modelle</translation>
    </message>
    <message>
        <source>Skirt or Brim</source>
        <translation>Skirt oder Brim</translation>
    </message>
    <message>
        <source>The wiping tower cannot stand here: the raft, brim or skirt the slice lays around it would reach beyond the platform. Click further inside the platform.</source>
        <translation>Der Reinigungsturm kann hier nicht stehen: Das Raft, der Brim oder der Skirt, die beim Slicen um ihn gelegt werden, würden über die Plattform hinausragen. Klicken Sie weiter innen auf die Plattform.</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>The picture has too few pixels for this shape: it is %1 x %2 pixels. Use a larger picture.</source>
        <translation>Das Bild hat zu wenige Pixel für diese Form: Es ist %1 x %2 Pixel groß. Verwenden Sie ein größeres Bild.</translation>
    </message>
    <message>
        <source>The web page %1 could not be opened: no web browser could be started.</source>
        <translation>Die Webseite %1 konnte nicht geöffnet werden: Es konnte kein Webbrowser gestartet werden.</translation>
    </message>
    <message>
        <source>Stopped reading</source>
        <translation>Liest nicht mehr</translation>
    </message>
    <message>
        <source>The printer took nothing for %1 s.</source>
        <translation>Der Drucker hat %1 s lang nichts angenommen.</translation>
    </message>
    <message>
        <source>it kept changing while it was copied</source>
        <translation>sie änderte sich fortlaufend, während sie kopiert wurde</translation>
    </message>
    <message>
        <source>(the part at X %1 to %2 mm, Y %3 to %4 mm)</source>
        <translation>(der Teil bei X %1 bis %2 mm, Y %3 bis %4 mm)</translation>
    </message>
    <message>
        <source>Between %1 and %2 mm the parts above stand on supports alone.</source>
        <translation>Zwischen %1 und %2 mm stehen die Teile darüber allein auf Stützen.</translation>
    </message>
    <message>
        <source>Nothing of %3 is printed between %1 and %2 mm; the parts above stand on supports alone.</source>
        <translation>Von %3 wird zwischen %1 und %2 mm nichts gedruckt; die Teile darüber stehen allein auf Stützen.</translation>
    </message>
    <message>
        <source>The purge line at Y %1 mm, from X %2 to %3 mm, runs under what the first layer prints, and would along the other edge of the plate too: the first layer prints over it. Move the models away from the front or back edge of the plate.</source>
        <translation>Die Reinigungslinie bei Y %1 mm, von X %2 bis %3 mm, verläuft unter dem, was die erste Schicht druckt, und täte es auch am anderen Rand der Druckplatte: Die erste Schicht wird über sie gedruckt. Rücken Sie die Modelle vom vorderen oder hinteren Rand der Druckplatte ab.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was given up: a model it was chosen for is no longer on the platform.</source>
        <translation>„%1“ wurde nicht ausgeführt: Ein Modell, für das der Befehl gewählt wurde, ist nicht mehr auf der Plattform.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was given up: a model it was chosen for was changed meanwhile.</source>
        <translation>„%1“ wurde nicht ausgeführt: Ein Modell, für das der Befehl gewählt wurde, wurde inzwischen geändert.</translation>
    </message>
    <message>
        <source>%1 cannot be found: it was moved or deleted since it was last opened.</source>
        <translation>%1 wurde nicht gefunden: Die Datei wurde seit dem letzten Öffnen verschoben oder gelöscht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was given up: the platform was changed meanwhile.</source>
        <translation>„%1“ wurde nicht ausgeführt: Die Plattform wurde inzwischen geändert.</translation>
    </message>
</context>
<context>
    <name>extruder</name>
    <message>
        <source>Right Cooling Temperature</source>
        <translation>Kühltemperatur rechts</translation>
    </message>
    <message>
        <source>Left Cooling Temperature</source>
        <translation>Kühltemperatur links</translation>
    </message>
</context>
<context>
    <name>material</name>
    <message>
        <source>Custom Material</source>
        <translation>Eigenes Material</translation>
    </message>
    <message>
        <source>Conductive PLA</source>
        <translation>Leitfähiges PLA</translation>
    </message>
    <message>
        <source>Flexible Filament</source>
        <translation>Flexibles Filament</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Holz</translation>
    </message>
</context>
<context>
    <name>motor</name>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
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
        <translation>Fein</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
</context>
<context>
    <name>raft</name>
    <message>
        <source>Margin</source>
        <translation>Rand</translation>
    </message>
</context>
<context>
    <name>roll</name>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Rückwärts</translation>
    </message>
</context>
<context>
    <name>temp</name>
    <message>
        <source>Extruder Current</source>
        <translation>Extruder Ist</translation>
    </message>
    <message>
        <source>Extruder Target</source>
        <translation>Extruder Soll</translation>
    </message>
    <message>
        <source>Right Current</source>
        <translation>Rechts Ist</translation>
    </message>
    <message>
        <source>Right Target</source>
        <translation>Rechts Soll</translation>
    </message>
    <message>
        <source>Left Current</source>
        <translation>Links Ist</translation>
    </message>
    <message>
        <source>Left Target</source>
        <translation>Links Soll</translation>
    </message>
    <message>
        <source>Platform Current</source>
        <translation>Plattform Ist</translation>
    </message>
    <message>
        <source>Platform Target</source>
        <translation>Plattform Soll</translation>
    </message>
</context>
<context>
    <name>tip</name>
    <message>
        <source>Extruder&apos;s temperature during printing.</source>
        <translation>Temperatur des Extruders während des Drucks.</translation>
    </message>
    <message>
        <source>Appropriate temperature of build plate can improve adhesion and help
large models avoid warping.</source>
        <translation>Eine passende Temperatur der Druckplatte verbessert die Haftung und hilft
großen Modellen, sich nicht zu verziehen.</translation>
    </message>
    <message>
        <source>The setting time for maintaining heat balance before starting printing,
when set to 0, the printer starts printing immediately when the get the
purpose tempurature.</source>
        <translation>Wartezeit für den Wärmeausgleich vor dem Druckbeginn. Bei 0 beginnt
der Drucker sofort zu drucken, sobald er die Zieltemperatur
erreicht hat.</translation>
    </message>
    <message>
        <source>Set printing temperature according to different layers for better quality.</source>
        <translation>Drucktemperatur je nach Schicht einstellen, für eine bessere Qualität.</translation>
    </message>
    <message>
        <source>Select modules needed to control temperature when added, it will get work
during printing.</source>
        <translation>Module wählen, die die Temperatur steuern sollen; hinzugefügte Module
werden während des Drucks wirksam.</translation>
    </message>
    <message>
        <source>Include selected temperature control start layer.</source>
        <translation>Die gewählte Startschicht der Temperatursteuerung ist eingeschlossen.</translation>
    </message>
    <message>
        <source>Include selected temperature control end layer.</source>
        <translation>Die gewählte Endschicht der Temperatursteuerung ist eingeschlossen.</translation>
    </message>
    <message>
        <source>Thickness of each layer. The less thickness of layers, the more time
will be used and the better model will be printed.</source>
        <translation>Dicke jeder Schicht. Je dünner die Schichten, desto länger dauert
der Druck und desto besser wird das Modell gedruckt.</translation>
    </message>
    <message>
        <source>When printed with thinner layers, comparative thicker bottom layer
could improve adhesion and tolerance for non-perfect build plates.</source>
        <translation>Beim Drucken mit dünnen Schichten verbessert eine etwas dickere erste Schicht
die Haftung und gleicht unebene Druckplatten aus.</translation>
    </message>
    <message>
        <source>Base speed at which extruder moves during extrusion, which is the base
value of subsequent speeds counting.</source>
        <translation>Grundgeschwindigkeit des Extruders beim Extrudieren; die weiteren
Geschwindigkeiten werden daraus berechnet.</translation>
    </message>
    <message>
        <source>Speed at which extruder moves when not extruding filament.</source>
        <translation>Geschwindigkeit des Extruders bei Bewegungen ohne Extrusion.</translation>
    </message>
    <message>
        <source>The minimum movement speed during extrusion.</source>
        <translation>Die geringste Bewegungsgeschwindigkeit beim Extrudieren.</translation>
    </message>
    <message>
        <source>To limit the print speed of first layer, which will help with adhesion.
When enabling Raft, this limit will not apply.</source>
        <translation>Begrenzt die Druckgeschwindigkeit der ersten Schicht, was die Haftung verbessert.
Mit Raft gilt diese Grenze nicht.</translation>
    </message>
    <message>
        <source>To limit the travel speed of first layer, which will help with adhesion.
When enabling Raft, this limit will not apply.</source>
        <translation>Begrenzt die Verfahrgeschwindigkeit der ersten Schicht, was die Haftung verbessert.
Mit Raft gilt diese Grenze nicht.</translation>
    </message>
    <message>
        <source>Slow down first few layers settings, improve successful rate; If you set
the option to 3 layers, 3 0mm/s, the speed at the layer 2 to layer 4 will
be 30mm/s The first layer is not controlled by the command; When
setting to 0, the command would not take effect.</source>
        <translation>Verlangsamt die ersten Schichten, damit der Druck besser gelingt. Bei 3 Schichten
und 30 mm/s wird von Schicht 2 bis Schicht 4 mit 30 mm/s gedruckt.
Die erste Schicht ist davon nicht betroffen.
Bei 0 ist die Einstellung wirkungslos.</translation>
    </message>
    <message>
        <source>When enabling &quot;Slow down for overhangs&quot;, extrusion lines of the wall 
will be divided into several groups according to different overhang degrees. 
And lines with different overhang degrees will be mapped to different printing speeds.</source>
        <translation>Ist „Bei Überhängen verlangsamen“ aktiviert, werden die Linien der Wand 
nach dem Grad des Überhangs in Gruppen eingeteilt. 
Jedem Überhangsgrad wird eine eigene Druckgeschwindigkeit zugeordnet.</translation>
    </message>
    <message>
        <source>Length of filament to be pulled back into nozzle before extruder
traveling or changing, which help prevent from stringing and oozing.</source>
        <translation>Länge des Filaments, das vor einer Verfahrbewegung oder einem Extruderwechsel
in die Düse zurückgezogen wird; verhindert Fädenziehen und Nachtropfen.</translation>
    </message>
    <message>
        <source>Used to reduce retraction, but stringing appears easily on top solid layer.
Choose &quot;No&quot; to avoid the issue.</source>
        <translation>Verringert die Anzahl der Einzüge, aber auf der oberen Schicht entstehen leicht Fäden.
Wählen Sie „Nein“, um das zu vermeiden.</translation>
    </message>
    <message>
        <source>Number of paths superimposed for building the shell, more paths make thicker shell.</source>
        <translation>Anzahl der übereinanderliegenden Linien der Wand; mehr Linien ergeben eine dickere Wand.</translation>
    </message>
    <message>
        <source>The maximum allowed overlap for perimeters inside a thin wall.</source>
        <translation>Die größte zulässige Überlappung der Wandlinien in einer dünnen Wand.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing outer-most perimeter.</source>
        <translation>Anteil der Basis-Druckgeschwindigkeit für die äußerste Wandlinie.</translation>
    </message>
    <message>
        <source>To limit the print speed of outer-most perimeter.</source>
        <translation>Begrenzt die Druckgeschwindigkeit der äußersten Wandlinie.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing inner perimeters
which is visible when print done.</source>
        <translation>Anteil der Basis-Druckgeschwindigkeit für innere Wandlinien,
die am fertigen Druck sichtbar sind.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing inner perimeters
which is invisible when print done.</source>
        <translation>Anteil der Basis-Druckgeschwindigkeit für innere Wandlinien,
die am fertigen Druck nicht sichtbar sind.</translation>
    </message>
    <message>
        <source>Determines the rule of selecting layer start points.</source>
        <translation>Legt fest, wie die Startpunkte der Schichten gewählt werden.</translation>
    </message>
    <message>
        <source>All layer start points are aligned as close as possible to specified XY location.</source>
        <translation>Alle Startpunkte der Schichten liegen möglichst nah an der angegebenen XY-Position.</translation>
    </message>
    <message>
        <source>Priority use &quot;inner recess point&quot; as the start point, or use
&quot;closest to specific location&quot; as the start point.</source>
        <translation>Vorrangig einen „inneren Einbuchtungspunkt“ als Startpunkt verwenden, sonst den Punkt
„nächstgelegen zu einer Position“.</translation>
    </message>
    <message>
        <source>Layer start points are randomly distributed all over the model.</source>
        <translation>Die Startpunkte der Schichten werden zufällig über das Modell verteilt.</translation>
    </message>
    <message>
        <source>X-coordinate where all layer start points are aligned.</source>
        <translation>X-Koordinate, an der alle Startpunkte der Schichten ausgerichtet werden.</translation>
    </message>
    <message>
        <source>Y-coordinate where all layer start points are aligned.</source>
        <translation>Y-Koordinate, an der alle Startpunkte der Schichten ausgerichtet werden.</translation>
    </message>
    <message>
        <source>Allow to adjust start points location when needed, which select
a location as start point except &quot;closest to specific location&quot;.
Suggest to select &quot;No&quot; when printing upright reliefs.</source>
        <translation>Erlaubt, die Startpunkte bei Bedarf zu verschieben, wobei ein anderer Punkt als
„nächstgelegen zu einer Position“ gewählt werden kann.
Für stehende Reliefs wird „Nein“ empfohlen.</translation>
    </message>
    <message>
        <source>Number of solid layers on the upper surface of model.</source>
        <translation>Anzahl der massiven Schichten an der Oberseite des Modells.</translation>
    </message>
    <message>
        <source>Number of solid layers on the under surface of model.</source>
        <translation>Anzahl der massiven Schichten an der Unterseite des Modells.</translation>
    </message>
    <message>
        <source>Determines the interior solidity of the model.</source>
        <translation>Legt fest, wie massiv das Innere des Modells ist.</translation>
    </message>
    <message>
        <source>Determines the infill pattern for the interior of model. Hexagon infill is with the
highest strength while line infill is with the shortest print time. Triangle infill takes
slightly more time than line infill, but with more cohesiveness between layers.</source>
        <translation>Legt das Füllmuster im Inneren des Modells fest. Sechseck ist am stabilsten,
Linie druckt am schnellsten. Dreieck dauert etwas länger als Linie,
verbindet die Schichten aber besser.</translation>
    </message>
    <message>
        <source>
3D Infill is a 3D spiral infill shape, generally used when infilling density is lower,
and it is recommended to turn off combined infill function.</source>
        <translation>
3D-Füllung ist eine räumliche Spiralform, meist für geringe Fülldichten;
schalten Sie dabei „Füllung zusammenfassen“ am besten aus.</translation>
    </message>
    <message>
        <source>The infill path direction of first layer (each triangle infill layer
has same path direction).</source>
        <translation>Richtung der Füllbahnen in der ersten Schicht (jede Schicht der Dreiecksfüllung
hat dieselbe Richtung).</translation>
    </message>
    <message>
        <source>The angle between two adjacent infill layers path.</source>
        <translation>Winkel zwischen den Füllbahnen zweier benachbarter Schichten.</translation>
    </message>
    <message>
        <source>Percentage of extrusion width that will overlap between infill and perimeters.</source>
        <translation>Anteil der Extrusionsbreite, um den sich Füllung und Wandlinien überlappen.</translation>
    </message>
    <message>
        <source>It can be used to print the single layer model without seams. Under this circumstance,
the number of perimeter shells is constant to be 1, the density of infill is constant to be
0, and the number of top solid layers is default to be 0.</source>
        <translation>Druckt ein Modell in einer einzigen Spirallinie ohne Naht. Dabei ist die Anzahl
der Wandlinien fest 1, die Fülldichte fest
0 und die Anzahl oberer massiver Schichten standardmäßig 0.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing top and bottom solid infill.</source>
        <translation>Anteil der Basis-Druckgeschwindigkeit für die massive Füllung oben und unten.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing interior infill.</source>
        <translation>Anteil der Basis-Druckgeschwindigkeit für die innere Füllung.</translation>
    </message>
    <message>
        <source>This option allows to combine the overlapped infill to speed up printing.
After combined, infill will be thicker while the thickness of perimeter keeps
unchanged. And the combined layer height of Solid Infill is suggested not
more than 0.2mm.</source>
        <translation>Fasst überlappende Füllung zusammen, um schneller zu drucken.
Die Füllung wird dadurch dicker, die Wanddicke bleibt
gleich. Die zusammengefasste Schichthöhe der massiven Füllung sollte
0,2 mm nicht überschreiten.</translation>
    </message>
    <message>
        <source>This option allows to combine the overlapped infill to speed up printing.
After combined, infill will be thicker while the thickness of perimeter keeps
unchanged. And the combined layer height of Sparse Infill is suggested not
more than 0.36mm.</source>
        <translation>Fasst überlappende Füllung zusammen, um schneller zu drucken.
Die Füllung wird dadurch dicker, die Wanddicke bleibt
gleich. Die zusammengefasste Schichthöhe der dünnen Füllung sollte
0,36 mm nicht überschreiten.</translation>
    </message>
    <message>
        <source>When printing area of an layer is smaller than the threshold area, Quovin 3D Slicer
will not do the combined infilling in this layer, to increase the printing time of
this layer and make sure filament has cooled down before printing next layer.</source>
        <translation>Ist die Druckfläche einer Schicht kleiner als diese Fläche, fasst Quovin 3D Slicer
die Füllung in dieser Schicht nicht zusammen. So dauert die Schicht länger
und das Filament kühlt ab, bevor die nächste Schicht gedruckt wird.</translation>
    </message>
    <message>
        <source>At regular intervals layer, force several solid layers to make model more
solid. 0 means not activated.</source>
        <translation>Fügt in regelmäßigen Schichtabständen einige massive Schichten ein, um das Modell
stabiler zu machen. 0 bedeutet: aus.</translation>
    </message>
    <message>
        <source>The number of solid layers force added.</source>
        <translation>Anzahl der eingefügten massiven Schichten.</translation>
    </message>
    <message>
        <source>Add adding infill layer control command, which is helpful for strengthening
intensity of materials partly according to the need of model design. Infill flowrate
control has specific setted flowrate from start layer to end layer.</source>
        <translation>Legt die Fülldichte für Schichtbereiche fest, um das Modell dort gezielt
zu verstärken, wo es das Design verlangt. Von der Start- bis zur
Endschicht gilt die eingestellte Dichte.</translation>
    </message>
    <message>
        <source>Increase the infill density for model reinforcement when the area or width
is smaller than the set value.</source>
        <translation>Erhöht die Fülldichte zur Verstärkung, wenn Fläche oder Breite
kleiner als der eingestellte Wert sind.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing linear supports.</source>
        <translation>Anteil der Basis-Druckgeschwindigkeit für lineare Stützen.</translation>
    </message>
    <message>
        <source>Determines the minimum horizontal space between model and supports,
which makes supports easier to be removed.</source>
        <translation>Legt den kleinsten waagerechten Abstand zwischen Modell und Stützen fest,
damit sich die Stützen leichter entfernen lassen.</translation>
    </message>
    <message>
        <source>Determines the vertical space between model and supports, which makes
supports easier to be removed.</source>
        <translation>Legt den senkrechten Abstand zwischen Modell und Stützen fest, damit
sich die Stützen leichter entfernen lassen.</translation>
    </message>
    <message>
        <source>Determines the vertical space between Raft and supports, which makes
supports easier to remove.</source>
        <translation>Legt den senkrechten Abstand zwischen Raft und Stützen fest, damit
sich die Stützen leichter entfernen lassen.</translation>
    </message>
    <message>
        <source>Set path shape of linear support, polyline-shaped path is more beneficial for
support removal while grid-shaped path support structure is more stable.</source>
        <translation>Form der Bahnen linearer Stützen: Zickzack lässt sich leichter
entfernen, ein Gitter ist stabiler.</translation>
    </message>
    <message>
        <source>Set support path density, the larger path density makes more stable
support, but longer printing time and more filament consumption as well.</source>
        <translation>Dichte der Stützbahnen. Eine höhere Dichte ergibt stabilere
Stützen, aber längere Druckzeit und mehr Filamentverbrauch.</translation>
    </message>
    <message>
        <source>Determines the space between adjacent support paths. Smaller space give finer
surface supported, but take more time to print and against to supports removing.</source>
        <translation>Abstand zwischen benachbarten Stützbahnen. Ein kleinerer Abstand stützt die Oberfläche
feiner, dauert aber länger und erschwert das Entfernen der Stützen.</translation>
    </message>
    <message>
        <source>The angle between support printing path and the first layer infill printing path.</source>
        <translation>Winkel zwischen den Bahnen der Stützen und den Füllbahnen der ersten Schicht.</translation>
    </message>
    <message>
        <source>Setting higher thickness to get the more solid support, while lower thickness
result in easy-remove support.</source>
        <translation>Größere Dicke ergibt stabilere Stützen, geringere Dicke
lässt sich leichter entfernen.</translation>
    </message>
    <message>
        <source>Solid top of linear supports will improve printing quality of interface between
model and supports, but makes supports harder to remove.</source>
        <translation>Eine massive Oberseite linearer Stützen verbessert die Fläche zwischen
Modell und Stützen, erschwert aber das Entfernen.</translation>
    </message>
    <message>
        <source>Extend the supports horizontally to avoid the lack of supports at the edge of the model.</source>
        <translation>Erweitert die Stützen waagerecht, damit am Rand des Modells keine Stützen fehlen.</translation>
    </message>
    <message>
        <source>Print ountline of line support region or not? Print outline to aviod the problem
of incomplete region with line support, otherwise it is better to strip support.</source>
        <translation>Umriss der linearen Stützbereiche drucken? Der Umriss verhindert unvollständige
Stützbereiche, ohne ihn lassen sich die Stützen besser ablösen.</translation>
    </message>
    <message>
        <source>The addition of a support base plate helps stabilize support printing.</source>
        <translation>Eine Grundplatte unter den Stützen macht den Druck der Stützen stabiler.</translation>
    </message>
    <message>
        <source>The greater the density of the bottom valve, the stronger and stronger it takes, the longer the printing time required.</source>
        <translation>Je höher die Dichte der Grundplatte, desto stabiler wird sie und desto länger dauert der Druck.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing treelike support.</source>
        <translation>Anteil der Basis-Druckgeschwindigkeit für baumartige Stützen.</translation>
    </message>
    <message>
        <source>Number of paths superimposed for building treelike support shell.
More paths will generate a thicker skin.</source>
        <translation>Anzahl der übereinanderliegenden Linien der Hülle baumartiger Stützen.
Mehr Linien ergeben eine dickere Hülle.</translation>
    </message>
    <message>
        <source>Auto setup Z Hop parameters. Lift the extruder or lower the platform
when the extruder is traveling, to avoid the tree support from being
knocked down by the extruder.</source>
        <translation>Richtet den Z-Sprung automatisch ein: Der Extruder hebt sich oder die Plattform senkt sich
bei Verfahrbewegungen, damit der Extruder die Baumstützen
nicht umstößt.</translation>
    </message>
    <message>
        <source>Creates a raft below the model which can help with adhesion and tolerance for non-perfect build plates.</source>
        <translation>Erzeugt ein Raft unter dem Modell, das die Haftung verbessert und unebene Druckplatten ausgleicht.</translation>
    </message>
    <message>
        <source>Raft offset from the outline of the model&apos;s first layer.</source>
        <translation>Abstand des Rafts vom Umriss der ersten Modellschicht.</translation>
    </message>
    <message>
        <source>Determines the vertical space between model and raft, which makes raft easier to be removed.</source>
        <translation>Legt den senkrechten Abstand zwischen Modell und Raft fest, damit sich das Raft leichter entfernen lässt.</translation>
    </message>
    <message>
        <source>Set the extrusion ratio for the first layer; the higher the extrusion ratio,
the better the first layer and the more difficult for the raft to be removed.</source>
        <translation>Extrusionsverhältnis der ersten Schicht; je höher es ist,
desto besser die erste Schicht und desto schwerer lässt sich das Raft entfernen.</translation>
    </message>
    <message>
        <source>Limits the print speed of the first layer above raft to make models stick to raft better.</source>
        <translation>Begrenzt die Druckgeschwindigkeit der ersten Schicht über dem Raft, damit das Modell besser am Raft haftet.</translation>
    </message>
    <message>
        <source>Higher bottom layer height will improve adhesion for non-perfect build plates.
When build plate temperature is high, the thicker raft also has better insulation.</source>
        <translation>Eine höhere unterste Schicht verbessert die Haftung auf unebenen Druckplatten.
Bei hoher Temperatur der Druckplatte isoliert ein dickeres Raft auch besser.</translation>
    </message>
    <message>
        <source>Wider bottom path width makes it easier to paste raft to the build plate,
but the wider path requires the lower printing speed.</source>
        <translation>Breitere Bahnen der untersten Schicht haften besser auf der Druckplatte,
verlangen aber eine geringere Druckgeschwindigkeit.</translation>
    </message>
    <message>
        <source>The higher filling density, the more stable the raft will paste to build
plate, the longer printing time.</source>
        <translation>Je höher die Fülldichte, desto fester haftet das Raft auf der Druckplatte
und desto länger dauert der Druck.</translation>
    </message>
    <message>
        <source>The higher layer height, the wider extrusion, the slower printing speed
should be chosen, or extruder will not be able to extrusion in time.</source>
        <translation>Je größer Schichthöhe und Extrusionsbreite, desto langsamer sollte gedruckt werden,
sonst kann der Extruder nicht schnell genug extrudieren.</translation>
    </message>
    <message>
        <source>The thickness of middle raft (transition layers).</source>
        <translation>Dicke der mittleren Raft-Schichten (Übergangsschichten).</translation>
    </message>
    <message>
        <source>The layers of middle raft (transition layers).</source>
        <translation>Anzahl der mittleren Raft-Schichten (Übergangsschichten).</translation>
    </message>
    <message>
        <source>The lower printing speed, the easier to paste transition layer on bottom layer,
the more printing time it will take.</source>
        <translation>Je langsamer gedruckt wird, desto besser haftet die Übergangsschicht auf der untersten Schicht,
aber desto länger dauert der Druck.</translation>
    </message>
    <message>
        <source>The thickness of raft top solid layers.</source>
        <translation>Dicke der oberen massiven Raft-Schichten.</translation>
    </message>
    <message>
        <source>The layers of top raft, when build plate temperature is higher than %1,
it is recommended to print more layers to improve the thermal insulation.</source>
        <translation>Anzahl der oberen Raft-Schichten. Liegt die Temperatur der Druckplatte über %1,
empfehlen sich mehr Schichten für eine bessere Wärmeisolierung.</translation>
    </message>
    <message>
        <source>The lower speed, the better surface finish the top raft will have, the
longer printing time.</source>
        <translation>Je langsamer, desto glatter wird die Oberseite des Rafts, aber desto
länger dauert der Druck.</translation>
    </message>
    <message>
        <source>Print an extra extrusion path before model printing for stable extrusion later.</source>
        <translation>Druckt vor dem Modell eine zusätzliche Extrusionsbahn, damit die Extrusion danach gleichmäßig ist.</translation>
    </message>
    <message>
        <source>Determines the spacing between pre-extrusion path and the outline of the model&apos;s first layer.</source>
        <translation>Legt den Abstand zwischen der Vorextrusionsbahn und dem Umriss der ersten Modellschicht fest.</translation>
    </message>
    <message>
        <source>Determines the length of pre-extrusion path.</source>
        <translation>Legt die Länge der Vorextrusionsbahn fest.</translation>
    </message>
    <message>
        <source>Speed at which the filament is pre-extruded.</source>
        <translation>Geschwindigkeit, mit der das Filament vorextrudiert wird.</translation>
    </message>
    <message>
        <source>Creates a wall around the model to scrape oozing from the idle extruder.
It&apos;s suggested to enable in dual extrusion printing.</source>
        <translation>Erzeugt eine Wand um das Modell, an der austretendes Material des inaktiven Extruders abgestreift wird.
Für den Druck mit zwei Extrudern empfohlen.</translation>
    </message>
    <message>
        <source>Number of paths superimposed for building wall. More paths will
generate a higher strength wall but take more print time.</source>
        <translation>Anzahl der übereinanderliegenden Linien der Schutzwand. Mehr Linien ergeben
eine stabilere Wand, verlängern aber die Druckzeit.</translation>
    </message>
    <message>
        <source>Determines the spacing between model and wall.</source>
        <translation>Legt den Abstand zwischen Modell und Schutzwand fest.</translation>
    </message>
    <message>
        <source>Speed at which the wall is printed.</source>
        <translation>Geschwindigkeit, mit der die Schutzwand gedruckt wird.</translation>
    </message>
    <message>
        <source>Expand the outline of model&apos;s bottom layers to a Brim which helps
anchor the edges of the model to the plate to avoid warping.</source>
        <translation>Erweitert den Umriss der untersten Modellschichten zu einem Brim, das die Ränder
des Modells auf der Platte hält und Verziehen verhindert.</translation>
    </message>
    <message>
        <source>The contact area between the model and the build plate. If the data
lower than this value, birm will be added automatically.</source>
        <translation>Kontaktfläche zwischen Modell und Druckplatte. Ist sie kleiner
als dieser Wert, wird automatisch ein Brim hinzugefügt.</translation>
    </message>
    <message>
        <source>The width of Brim, the wider brim is, the more stable it will be
the longer it will take.</source>
        <translation>Breite des Brims; je breiter, desto stabiler,
aber desto länger dauert der Druck.</translation>
    </message>
    <message>
        <source>A smaller gap can improve the connection strength while
a larger gap will make disassembling easier.</source>
        <translation>Ein kleinerer Abstand verbessert die Verbindung,
ein größerer erleichtert das Abnehmen.</translation>
    </message>
    <message>
        <source>The more layer of Brim the better anchoring the edges of the model,
the harder to remove.</source>
        <translation>Je mehr Brim-Schichten, desto besser haften die Ränder des Modells,
aber desto schwerer lässt sich das Brim entfernen.</translation>
    </message>
    <message>
        <source>Speed at which the Brim is printed.</source>
        <translation>Geschwindigkeit, mit der das Brim gedruckt wird.</translation>
    </message>
    <message>
        <source>The width of extrusion path. The default value is 0.4mm which equals the diameter of nozzle.</source>
        <translation>Breite der Extrusionsbahn. Der Standardwert 0,4 mm entspricht dem Düsendurchmesser.</translation>
    </message>
    <message>
        <source>Determines the extrusion path resolution when model is over-detailed. The bigger the value is,
the lower path coordinate resolution is. However, the extrusion precision will be higher.</source>
        <translation>Legt die Auflösung der Extrusionsbahnen bei sehr detailreichen Modellen fest. Je größer der Wert,
desto geringer die Koordinatenauflösung der Bahnen, desto genauer aber die Extrusion.</translation>
    </message>
    <message>
        <source>Extrusion multiplier for all extrusion movements.</source>
        <translation>Extrusionsfaktor für alle Extrusionsbewegungen.</translation>
    </message>
    <message>
        <source>Extrusion multiplier for the first layer extrusion movement.</source>
        <translation>Extrusionsfaktor für die Extrusionsbewegungen der ersten Schicht.</translation>
    </message>
    <message>
        <source>Go over the top surface one additional time, but this time extruding very
little material. This is meant to melt the plastic on top further, creating a
smoother surface. The pressure is the nozzle chamber is kept high so that
the creases in the surface are filled with material.</source>
        <translation>Fährt ein weiteres Mal über die Oberseite und extrudiert dabei nur sehr
wenig Material. So schmilzt der Kunststoff oben weiter und die Oberfläche
wird glatter. Der Druck in der Düse bleibt hoch, damit
Rillen in der Oberfläche mit Material gefüllt werden.</translation>
    </message>
    <message>
        <source>Randomly jitter while printing the outer wall, so that the surface has a
rough and fuzzy look.</source>
        <translation>Bewegt den Extruder beim Drucken der Außenwand zufällig hin und her, sodass die Oberfläche
rau und strukturiert aussieht.</translation>
    </message>
    <message>
        <source>Jitter only the parts&apos; outlines ans not the parts&apos; holes.</source>
        <translation>Nur die äußeren Umrisse der Teile aufrauen, nicht die Löcher.</translation>
    </message>
    <message>
        <source>The width within which to jitter, It&apos;s advised to keep this below the outer
wall width, since the inner walls are unaltered.</source>
        <translation>Breite, in der die Bewegung schwankt. Sie sollte kleiner als die Breite der Außenwand
sein, da die Innenwände unverändert bleiben.</translation>
    </message>
    <message>
        <source>The average distance between the random points introduced on each line segment.
Note that the original points of the polygon are discarded, so a high smoothness
results in a reduction of the resolution, This value must be higher than half the Fuzzy
Skin Thickness.</source>
        <translation>Mittlerer Abstand der Zufallspunkte auf jedem Liniensegment.
Die ursprünglichen Punkte des Polygons entfallen; ein großer Wert
verringert also die Auflösung. Der Wert muss größer als die halbe
Dicke der rauen Außenhaut sein.</translation>
    </message>
    <message>
        <source>This parameter refers to the nozzle&apos;s ability to extrude material in a given time.
Different materials have different parameters, and higher extrusion rates
allow for higher printing speeds.</source>
        <translation>Gibt an, wie viel Material die Düse in einer bestimmten Zeit extrudieren kann.
Jedes Material hat eigene Werte; höhere Extrusionsraten
erlauben höhere Druckgeschwindigkeiten.</translation>
    </message>
    <message>
        <source>Set up the time to turn on the cooling fan.</source>
        <translation>Legt fest, wann der Kühllüfter eingeschaltet wird.</translation>
    </message>
    <message>
        <source>You can set different fan speed based on the different layer structure. Setting
air flow according to different model structure, improving cooling quality.</source>
        <translation>Legt je nach Schichtstruktur unterschiedliche Lüfterdrehzahlen fest. Ein an das
Modell angepasster Luftstrom verbessert die Kühlung.</translation>
    </message>
    <message>
        <source>Set the status of cooling fan on the printer backboard.</source>
        <translation>Legt den Zustand des Lüfters an der Rückwand des Druckers fest.</translation>
    </message>
    <message>
        <source>When the print area of one layer is less than the area threshold, printer will
slow down to ensure enough time for filament cooling.</source>
        <translation>Ist die Druckfläche einer Schicht kleiner als die Flächenschwelle, druckt der Drucker
langsamer, damit das Filament genug Zeit zum Abkühlen hat.</translation>
    </message>
    <message>
        <source>When the print area of one layer is less than the area threshold, printer will
delay printing to ensure enough time for filament cooling. Printer doesn&apos;t
delay printing for filament cooling if the Delay Area Threshold is 0.</source>
        <translation>Ist die Druckfläche einer Schicht kleiner als die Flächenschwelle, wartet der Drucker,
damit das Filament genug Zeit zum Abkühlen hat. Ist die
Flächenschwelle Warten 0, wartet der Drucker nicht.</translation>
    </message>
    <message>
        <source>The maximum delay time for filament cooling.</source>
        <translation>Die längste Wartezeit zum Abkühlen des Filaments.</translation>
    </message>
    <message>
        <source>Compensation model %1 axis size, set positive to enlarge height
and set negative to reduce height.</source>
        <translation>Gleicht die Größe des Modells in der Achse %1 aus: positive Werte vergrößern,
negative Werte verkleinern.</translation>
    </message>
    <message>
        <source>Adjust extrusion paths to compensate printing error.</source>
        <translation>Passt die Extrusionsbahnen an, um Maßabweichungen beim Druck auszugleichen.</translation>
    </message>
    <message>
        <source>Adjust the model&apos;s outer diameter, set positive to enlarge dimension
and set negative to shrink dimension.</source>
        <translation>Passt den Außendurchmesser des Modells an: positive Werte vergrößern,
negative Werte verkleinern das Maß.</translation>
    </message>
    <message>
        <source>Adjust the model&apos;s inner diameter, set positive to enlarge dimension
and set negative to shrink dimension.</source>
        <translation>Passt den Innendurchmesser des Modells an: positive Werte vergrößern,
negative Werte verkleinern das Maß.</translation>
    </message>
    <message>
        <source>Speed at which the Wiping Tower is printed.</source>
        <translation>Geschwindigkeit, mit der der Reinigungsturm gedruckt wird.</translation>
    </message>
    <message>
        <source>Using the bottom up branch of Post to support model, it&apos;s suited to
support the irregular surface, less filament consumption.</source>
        <translation>Stützt das Modell mit von unten verzweigten Stämmen. Geeignet für
unregelmäßige Oberflächen, braucht wenig Filament.</translation>
    </message>
    <message>
        <source>Using pillar to identify the support area, those area will generate
linear supports after slice done, it&apos;s suited to support flat surface
with large area, more filament consumption.</source>
        <translation>Säulen kennzeichnen den Stützbereich; dort entstehen nach dem Slicen
lineare Stützen. Geeignet für große, flache
Flächen, braucht mehr Filament.</translation>
    </message>
    <message>
        <source>The parameters used to judge whether the model surface need to generate
the supports. The higher the value, the less the supports.</source>
        <translation>Legt fest, ab wann die Oberfläche des Modells Stützen braucht.
Je höher der Wert, desto weniger Stützen.</translation>
    </message>
    <message>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation>Durchmesser der Stützstämme; je größer der Durchmesser,
desto stabiler die Stütze und desto schwerer lässt sie sich entfernen.</translation>
    </message>
    <message>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation>Durchmesser des Stammfußes; je größer, desto besser haften
die Stützen auf der Druckplatte und desto schwerer lassen sie sich entfernen.</translation>
    </message>
    <message>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation>Höhe des verstärkten Fußes der Stütze; je höher der Fuß,
desto stabiler der Stützenfuß und desto schwerer lässt er sich entfernen.</translation>
    </message>
    <message>
        <source>Used to identify the widen of the support area of the pillar, the smaller
size of pillar the finer the area identification, the longer the time automatic
 support and slice, and against to manually add or delete.</source>
        <translation>Legt die Größe der Säulen fest, die den Stützbereich kennzeichnen. Je kleiner
die Säulen, desto feiner der Bereich, aber desto länger dauern automatische
 Stützen und Slicen, und desto mühsamer ist manuelles Hinzufügen oder Löschen.</translation>
    </message>
    <message>
        <source>Only create the supports contact with the build plate.</source>
        <translation>Nur Stützen erzeugen, die auf der Druckplatte stehen.</translation>
    </message>
    <message>
        <source>After finished cutting,the new model will be in their original position,
won&apos;t be shifted automatically anymore.</source>
        <translation>Nach dem Schneiden bleiben die neuen Modelle an ihrer ursprünglichen Position
und werden nicht mehr automatisch verschoben.</translation>
    </message>
    <message>
        <source>Optimized effect of tool path and shorten the span of tool path to
improve the effect of floating printing.</source>
        <translation>Optimiert die Werkzeugbahnen und verkürzt ihre Spannweite,
um frei hängende Bereiche besser zu drucken.</translation>
    </message>
    <message>
        <source>When the floating area is less than the specified threshold area,
bridge function is not available.</source>
        <translation>Ist die frei hängende Fläche kleiner als diese Flächenschwelle,
wird keine Brücke gedruckt.</translation>
    </message>
    <message>
        <source>The ratio of the bridge print speed to the reference speed.</source>
        <translation>Verhältnis der Brückengeschwindigkeit zur Referenzgeschwindigkeit.</translation>
    </message>
    <message>
        <source>Lift the extruder or lower the platform when traveling to avoid
the extruder from bumping into the model.</source>
        <translation>Hebt den Extruder an oder senkt die Plattform bei Verfahrbewegungen, damit
der Extruder nicht gegen das Modell stößt.</translation>
    </message>
    <message>
        <source>The height at which the extruder is lifted or the platform is
lowered when the extruder is traveling.</source>
        <translation>Höhe, um die der Extruder angehoben oder die Plattform
abgesenkt wird, wenn der Extruder verfährt.</translation>
    </message>
    <message>
        <source>When the traveling distance is less than the specified value,
the Z Hop is not performed.</source>
        <translation>Ist der Verfahrweg kürzer als dieser Wert,
wird kein Z-Sprung ausgeführt.</translation>
    </message>
    <message>
        <source>Print one model completely and then print the next one. It can reduce the stringing
caused by the nozzle moving back and forth between models.</source>
        <translation>Druckt ein Modell vollständig und dann das nächste. Das verringert Fäden,
die entstehen, wenn die Düse zwischen den Modellen hin und her fährt.</translation>
    </message>
    <message>
        <source>Maximum distance from the nozzle center to the extruder border. 
In order to avoid the collision between the extruder and models, 
model spacing must be greater than this distance. If raft or brim
is enabled, the model spacing needs to be additionally increased 
by the maximum width of raft or brim.</source>
        <translation>Größter Abstand von der Düsenmitte bis zum Rand des Extruders. 
Damit Extruder und Modelle nicht kollidieren, 
muss der Abstand der Modelle größer sein. Ist ein Raft oder Brim
aktiviert, muss der Abstand der Modelle zusätzlich 
um die größte Breite des Rafts oder Brims wachsen.</translation>
    </message>
    <message>
        <source>The minimum distance from the bottom of the nozzle to the Y-axis screw. 
In order to avoid the collision between the gantry and models, only one
model is allowed to exceed this height.</source>
        <translation>Kleinster Abstand von der Unterseite der Düse bis zur Spindel der Y-Achse. 
Damit Portal und Modelle nicht kollidieren, darf nur ein
Modell höher als dieser Wert sein.</translation>
    </message>
    <message>
        <source>Model File</source>
        <translation>Modelldatei</translation>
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
