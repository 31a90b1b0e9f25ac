<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Step up</source>
        <translation>Krok w &amp;górę</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>Krok w &amp;dół</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>Zaznacz &amp;wszystko</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Wybierz kolor</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Barwa:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Nasycenie:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Wartość:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Czerwony:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Zielony:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Nie&amp;bieski:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>Kanał &amp;alfa:</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>&amp;Kolory podstawowe</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>Kolory &amp;własne</translation>
    </message>
    <message>
        <source>Cursor at %1, %2, color: %3
Press ESC to cancel</source>
        <translation>Kursor w %1, %2, kolor: %3
Naciśnij ESC, aby anulować</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Dodaj do kolorów własnych</translation>
    </message>
    <message>
        <source>Pick Screen Color</source>
        <translation>Pobierz kolor z ekranu</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>What&apos;s This?</source>
        <translation>Co to jest?</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Foldery</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 już istnieje.
Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Nie znaleziono pliku.
Sprawdź, czy podano poprawną nazwę pliku.</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Mój komputer</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>Zmień &amp;nazwę</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Pokaż &amp;ukryte pliki</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Folder nadrzędny</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Widok listy</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Widok szczegółów</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Pliki typu:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Folder:</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Nie znaleziono folderu.
Sprawdź, czy podano poprawną nazwę folderu.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos; jest chroniony przed zapisem.
Czy mimo to chcesz go usunąć?</translation>
    </message>
    <message>
        <source>Are sure you want to delete &apos;%1&apos;?</source>
        <translation>Czy na pewno chcesz usunąć &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Nie można usunąć folderu.</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Ostatnie miejsca</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Dysk</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Znajdź folder</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Pokaż </translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nowy folder</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nowy folder</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Wybierz</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nazwa pliku:</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Szukaj w:</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Utwórz nowy folder</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Wszystkie pliki (*.*)</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>W&amp;ytnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Wk&amp;lej</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ponów</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>W&amp;ytnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Wk&amp;lej</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
<context>
    <name>count</name>
    <message>
        <source>Layers</source>
        <translation>Liczba warstw</translation>
    </message>
</context>
<context>
    <name>cut</name>
    <message>
        <source>Position</source>
        <translation>Położenie</translation>
    </message>
</context>
<context>
    <name>def</name>
    <message>
        <source>About Quovin 3D Slicer</source>
        <translation>O programie Quovin 3D Slicer</translation>
    </message>
    <message>
        <source>Quovin 3D Slicer</source>
        <translation>Quovin 3D Slicer</translation>
    </message>
    <message>
        <source>Connect All</source>
        <translation>Połącz wszystkie</translation>
    </message>
    <message>
        <source>Connect Machine</source>
        <translation>Połącz z drukarką</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Panel sterowania</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Przetnij</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Weight Estimation</source>
        <translation>Szacowanie masy</translation>
    </message>
    <message>
        <source>Convert image to stl</source>
        <translation>Konwersja obrazu na STL</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Machine Information</source>
        <translation>Informacje o drukarce</translation>
    </message>
    <message>
        <source>Model Gallery</source>
        <translation>Galeria modeli</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Przesuń</translation>
    </message>
    <message>
        <source>Multi-Machine Control</source>
        <translation>Sterowanie wieloma drukarkami</translation>
    </message>
    <message>
        <source>On Board Preferences</source>
        <translation>Ustawienia w drukarce</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Reset Motherboard Completely</source>
        <translation>Pełny reset płyty głównej</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Save New Profile</source>
        <translation>Zapisz nowy profil</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skaluj</translation>
    </message>
    <message>
        <source>Select a file for loading</source>
        <translation>Wybierz plik do wczytania</translation>
    </message>
    <message>
        <source>Select type of Machine</source>
        <translation>Wybierz typ drukarki</translation>
    </message>
    <message>
        <source>Select a path for saving file</source>
        <translation>Wybierz miejsce zapisu pliku</translation>
    </message>
    <message>
        <source>Select Current Connection</source>
        <translation>Wybierz bieżące połączenie</translation>
    </message>
    <message>
        <source>Slice Information</source>
        <translation>Informacje o cięciu</translation>
    </message>
    <message>
        <source>Supports Options</source>
        <translation>Opcje podpór</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Opinie</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Aktualizuj firmware</translation>
    </message>
    <message>
        <source>Set View</source>
        <translation>Ustaw widok</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drukuj</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nowy projekt</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Zapisz projekt</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>Wczytaj plik...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Przykłady</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Ostatnie pliki</translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation>Wyczyść listę ostatnich plików</translation>
    </message>
    <message>
        <source>Clear recent connections</source>
        <translation>Wyczyść listę ostatnich połączeń</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Empty Undo-Stack</source>
        <translation>Wyczyść historię cofania</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Powiel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation>Rozmieść wszystko automatycznie</translation>
    </message>
    <message>
        <source>Align Models</source>
        <translation>Wyrównaj modele</translation>
    </message>
    <message>
        <source>Mirror Models</source>
        <translation>Odbij modele</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>Odbij X</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Odbij Y</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>Odbij Z</translation>
    </message>
    <message>
        <source>Repair Models</source>
        <translation>Napraw modele</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Podpory</translation>
    </message>
    <message>
        <source>Wiping Tower</source>
        <translation>Wieża czyszcząca</translation>
    </message>
    <message>
        <source>Disconnect All Connection</source>
        <translation>Rozłącz wszystkie połączenia</translation>
    </message>
    <message>
        <source>Recent Connections</source>
        <translation>Ostatnie połączenia</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Machine Type</source>
        <translation>Typ drukarki</translation>
    </message>
    <message>
        <source>Nozzle Size</source>
        <translation>Średnica dyszy</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspektywa</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>Rzut prostokątny</translation>
    </message>
    <message>
        <source>Home View</source>
        <translation>Widok początkowy</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Widok z góry</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>Widok z dołu</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>Widok z lewej</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>Widok z prawej</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>Widok z przodu</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>Widok z tyłu</translation>
    </message>
    <message>
        <source>Show Model Outline</source>
        <translation>Pokaż obrys modelu</translation>
    </message>
    <message>
        <source>Show Model Slice Outline</source>
        <translation>Pokaż kontur przekroju modelu</translation>
    </message>
    <message>
        <source>Show Steep Overhang</source>
        <translation>Pokaż strome nawisy</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Włącz/wyłącz</translation>
    </message>
    <message>
        <source>Set Overhang Threshold</source>
        <translation>Ustaw próg nawisu</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Spis treści pomocy</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Model Sharing</source>
        <translation>Udostępnianie modeli</translation>
    </message>
    <message>
        <source>&amp;Homing</source>
        <translation>&amp;Bazowanie</translation>
    </message>
    <message>
        <source>Homing All</source>
        <translation>Bazuj wszystkie osie</translation>
    </message>
    <message>
        <source>Homing X</source>
        <translation>Bazuj X</translation>
    </message>
    <message>
        <source>Homing Y</source>
        <translation>Bazuj Y</translation>
    </message>
    <message>
        <source>Homing Z</source>
        <translation>Bazuj Z</translation>
    </message>
    <message>
        <source>Center Selected Models</source>
        <translation>Wyśrodkuj zaznaczone modele</translation>
    </message>
    <message>
        <source>Delete Selected Models</source>
        <translation>Usuń zaznaczone modele</translation>
    </message>
    <message>
        <source>Copy Selected Models</source>
        <translation>Kopiuj zaznaczone modele</translation>
    </message>
    <message>
        <source>Select All Models</source>
        <translation>Zaznacz wszystkie modele</translation>
    </message>
    <message>
        <source>Choose Right Extruder To Print</source>
        <translation>Drukuj prawym ekstruderem</translation>
    </message>
    <message>
        <source>Choose Left Extruder To Print</source>
        <translation>Drukuj lewym ekstruderem</translation>
    </message>
    <message>
        <source>Clear Platform</source>
        <translation>Wyczyść stół</translation>
    </message>
    <message>
        <source>Binding Models</source>
        <translation>Połącz modele</translation>
    </message>
    <message>
        <source>Unbinding Models</source>
        <translation>Rozłącz modele</translation>
    </message>
    <message>
        <source>Split Model</source>
        <translation>Podziel model</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>On Platform</source>
        <translation>Na stół</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Wyśrodkuj</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maksimum</translation>
    </message>
    <message>
        <source>Start Cut</source>
        <translation>Rozpocznij przecinanie</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Send GCode</source>
        <translation>Wyślij G-code</translation>
    </message>
    <message>
        <source>Auto Supports</source>
        <translation>Podpory automatyczne</translation>
    </message>
    <message>
        <source>Clear Supports</source>
        <translation>Usuń podpory</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Center X</source>
        <translation>Wyśrodkuj X</translation>
    </message>
    <message>
        <source>Center Y</source>
        <translation>Wyśrodkuj Y</translation>
    </message>
    <message>
        <source>Center Z</source>
        <translation>Wyśrodkuj Z</translation>
    </message>
    <message>
        <source>Make current position zero</source>
        <translation>Ustaw bieżące położenie jako zero</translation>
    </message>
    <message>
        <source>LED Color</source>
        <translation>Kolor LED</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Turn on LED</source>
        <translation>Włącz LED</translation>
    </message>
    <message>
        <source>Turn off LED</source>
        <translation>Wyłącz LED</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>Napraw model</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>Usuń model</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignoruj</translation>
    </message>
    <message>
        <source>Add Brim</source>
        <translation>Dodaj obrzeże</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Zapisz konfigurację</translation>
    </message>
    <message>
        <source>Add Raft</source>
        <translation>Dodaj tratwę</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Skanuj ponownie</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Pomiń tę wersję</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Start Slicing</source>
        <translation>Rozpocznij cięcie</translation>
    </message>
    <message>
        <source>Stop Slicing</source>
        <translation>Zatrzymaj cięcie</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Tryb normalny</translation>
    </message>
    <message>
        <source>Duplicate Mode</source>
        <translation>Tryb powielania</translation>
    </message>
    <message>
        <source>Mirror Mode</source>
        <translation>Tryb lustrzany</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Cale</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>cal</translation>
    </message>
    <message>
        <source>Keep parts in place</source>
        <translation>Zachowaj położenie części</translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation>Szacowany czas druku</translation>
    </message>
    <message>
        <source>Estimated Material</source>
        <translation>Szacowane zużycie materiału</translation>
    </message>
    <message>
        <source>Estimated Material Right</source>
        <translation>Szacowane zużycie materiału (prawy)</translation>
    </message>
    <message>
        <source>Estimated Material Left</source>
        <translation>Szacowane zużycie materiału (lewy)</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>godz.</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Metry</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Zajęta</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Bezczynna</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>Nagrzewanie</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drukowanie</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymana</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Zakończona</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>Bazowanie</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Przerwij</translation>
    </message>
    <message>
        <source>Converting image to stl...</source>
        <translation>Konwertowanie obrazu na STL...</translation>
    </message>
    <message>
        <source>Cutting model...</source>
        <translation>Przecinanie modelu...</translation>
    </message>
    <message>
        <source>Generating support structures...</source>
        <translation>Generowanie struktur podporowych...</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>Wczytywanie pliku</translation>
    </message>
    <message>
        <source>Clearing motherboard...</source>
        <translation>Czyszczenie płyty głównej...</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Zapisywanie pliku</translation>
    </message>
    <message>
        <source>Streaming printing file...</source>
        <translation>Przesyłanie pliku do druku...</translation>
    </message>
    <message>
        <source>Sending firmware...</source>
        <translation>Wysyłanie firmware...</translation>
    </message>
    <message>
        <source>Slicing model...</source>
        <translation>Cięcie modelu...</translation>
    </message>
    <message>
        <source>Repairing model...</source>
        <translation>Naprawianie modelu...</translation>
    </message>
    <message>
        <source>Split model...</source>
        <translation>Dzielenie modelu...</translation>
    </message>
    <message>
        <source>Select Serial</source>
        <translation>Wybierz port szeregowy</translation>
    </message>
    <message>
        <source>IP Address (port)</source>
        <translation>Adres IP (port)</translation>
    </message>
    <message>
        <source>(Occupied)</source>
        <translation>(W użyciu)</translation>
    </message>
    <message>
        <source>Occupied</source>
        <translation>W użyciu</translation>
    </message>
    <message>
        <source>Connect Failed</source>
        <translation>Połączenie nieudane</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Automatic Scan</source>
        <translation>Automatyczne wyszukiwanie</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Machine Detail</source>
        <translation>Szczegóły drukarki</translation>
    </message>
    <message>
        <source>Please wait for get file list.</source>
        <translation>Poczekaj na pobranie listy plików.</translation>
    </message>
    <message>
        <source>File not obtained.</source>
        <translation>Nie pobrano pliku.</translation>
    </message>
    <message>
        <source>No machine connected,please connect first!</source>
        <translation>Brak połączonej drukarki. Najpierw połącz się z drukarką!</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>Przenieś do</translation>
    </message>
    <message>
        <source>Move To Top</source>
        <translation>Przenieś na górę</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Usuń grupę</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Zmień nazwę grupy</translation>
    </message>
    <message>
        <source>Rename Machine</source>
        <translation>Zmień nazwę drukarki</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Nowa grupa</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Nazwa grupy</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pominięta</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Typ materiału</translation>
    </message>
    <message>
        <source>Material Right</source>
        <translation>Materiał (prawy)</translation>
    </message>
    <message>
        <source>Material Left</source>
        <translation>Materiał (lewy)</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Ekstruder</translation>
    </message>
    <message>
        <source>Right Extruder</source>
        <translation>Prawy ekstruder</translation>
    </message>
    <message>
        <source>Left Extruder</source>
        <translation>Lewy ekstruder</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Tratwa</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Ściana</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>Obrzeże</translation>
    </message>
    <message>
        <source>Slice</source>
        <translation>Potnij</translation>
    </message>
    <message>
        <source>Slice Profile</source>
        <translation>Profil cięcia</translation>
    </message>
    <message>
        <source>Layer Height Mode</source>
        <translation>Tryb wysokości warstwy</translation>
    </message>
    <message>
        <source>Fixed Layer Height</source>
        <translation>Stała wysokość warstwy</translation>
    </message>
    <message>
        <source>Variable Layer Height</source>
        <translation>Zmienna wysokość warstwy</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>Wysokość warstwy</translation>
    </message>
    <message>
        <source>First Layer Height</source>
        <translation>Wysokość pierwszej warstwy</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Obrysy</translation>
    </message>
    <message>
        <source>Perimeter Shells</source>
        <translation>Liczba obrysów</translation>
    </message>
    <message>
        <source>Top Solid Layers</source>
        <translation>Pełne warstwy górne</translation>
    </message>
    <message>
        <source>Bottom Solid Layers</source>
        <translation>Pełne warstwy dolne</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Wypełnienie</translation>
    </message>
    <message>
        <source>Fill Density</source>
        <translation>Gęstość wypełnienia</translation>
    </message>
    <message>
        <source>Fill Pattern</source>
        <translation>Wzór wypełnienia</translation>
    </message>
    <message>
        <source>Combine Infill</source>
        <translation>Łączenie wypełnienia</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Sześciokąty</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Trójkąty</translation>
    </message>
    <message>
        <source>3D Infill</source>
        <translation>Wypełnienie 3D</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Maximum shell speed above the support</source>
        <translation>Maks. prędkość obrysu nad podporą</translation>
    </message>
    <message>
        <source>Maximum infill speed above the support</source>
        <translation>Maks. prędkość wypełnienia nad podporą</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>Prędkość druku</translation>
    </message>
    <message>
        <source>Travel Speed</source>
        <translation>Prędkość ruchu jałowego</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Stół</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Automatch</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Zawsze włączony</translation>
    </message>
    <message>
        <source>Always Off</source>
        <translation>Zawsze wyłączony</translation>
    </message>
    <message>
        <source>ON (when first layer printed)</source>
        <translation>Włączony (po wydrukowaniu pierwszej warstwy)</translation>
    </message>
    <message>
        <source>ON (while printing raft top)</source>
        <translation>Włączony (podczas druku górnej części tratwy)</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drukarka</translation>
    </message>
    <message>
        <source>Extruder Temperature</source>
        <translation>Temperatura ekstrudera</translation>
    </message>
    <message>
        <source>Right Extruder Temperature</source>
        <translation>Temperatura prawego ekstrudera</translation>
    </message>
    <message>
        <source>Left Extruder Temperature</source>
        <translation>Temperatura lewego ekstrudera</translation>
    </message>
    <message>
        <source>Platform Temperature</source>
        <translation>Temperatura stołu</translation>
    </message>
    <message>
        <source>Chamber Temperature</source>
        <translation>Temperatura komory</translation>
    </message>
    <message>
        <source>Chamber Preheat Time</source>
        <translation>Czas nagrzewania komory</translation>
    </message>
    <message>
        <source>Temperature Control List</source>
        <translation>Lista sterowania temperaturą</translation>
    </message>
    <message>
        <source>Control Module</source>
        <translation>Sterowany moduł</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Komora</translation>
    </message>
    <message>
        <source>Start Layer</source>
        <translation>Warstwa początkowa</translation>
    </message>
    <message>
        <source>End Layer</source>
        <translation>Warstwa końcowa</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Warstwa</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Slow Down First Few Layers</source>
        <translation>Spowolnij kilka pierwszych warstw</translation>
    </message>
    <message>
        <source>First Few Layers Max Speed</source>
        <translation>Maks. prędkość kilku pierwszych warstw</translation>
    </message>
    <message>
        <source>Slow Down For Overhangs</source>
        <translation>Spowolnienie na nawisach</translation>
    </message>
    <message>
        <source>Enable &quot;Slow Down For Overhangs&quot;</source>
        <translation>Włącz „Spowolnienie na nawisach”</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;75%</source>
        <translation>Maks. prędkość przy nawisie &gt;75%</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;50%</source>
        <translation>Maks. prędkość przy nawisie &gt;50%</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;25%</source>
        <translation>Maks. prędkość przy nawisie &gt;25%</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;10%</source>
        <translation>Maks. prędkość przy nawisie &gt;10%</translation>
    </message>
    <message>
        <source>Maximum Speed When Enable Overhang Infill</source>
        <translation>Maks. prędkość przy wypełnieniu nawisu</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Przyspieszenie</translation>
    </message>
    <message>
        <source>Default Acceleration</source>
        <translation>Przyspieszenie domyślne</translation>
    </message>
    <message>
        <source>Exterior Shell Acceleration</source>
        <translation>Przyspieszenie obrysu zewnętrznego</translation>
    </message>
    <message>
        <source>Interior Shell Acceleration</source>
        <translation>Przyspieszenie obrysów wewnętrznych</translation>
    </message>
    <message>
        <source>Solid Infill Acceleration</source>
        <translation>Przyspieszenie pełnego wypełnienia</translation>
    </message>
    <message>
        <source>Sparse Infill Acceleration</source>
        <translation>Przyspieszenie rzadkiego wypełnienia</translation>
    </message>
    <message>
        <source>Travel Acceleration</source>
        <translation>Przyspieszenie ruchu jałowego</translation>
    </message>
    <message>
        <source>Retract Speed</source>
        <translation>Prędkość retrakcji</translation>
    </message>
    <message>
        <source>Right Retract Speed</source>
        <translation>Prędkość retrakcji (prawy)</translation>
    </message>
    <message>
        <source>Left Retract Speed</source>
        <translation>Prędkość retrakcji (lewy)</translation>
    </message>
    <message>
        <source>Extrude Speed</source>
        <translation>Prędkość powrotu</translation>
    </message>
    <message>
        <source>Right Extrude Speed</source>
        <translation>Prędkość powrotu (prawy)</translation>
    </message>
    <message>
        <source>Left Extrude Speed</source>
        <translation>Prędkość powrotu (lewy)</translation>
    </message>
    <message>
        <source>Extra Restart Length</source>
        <translation>Dodatkowa długość przy wznowieniu</translation>
    </message>
    <message>
        <source>Right Extra Restart Length</source>
        <translation>Dodatkowa długość przy wznowieniu (prawy)</translation>
    </message>
    <message>
        <source>Left Extra Restart Length</source>
        <translation>Dodatkowa długość przy wznowieniu (lewy)</translation>
    </message>
    <message>
        <source>Retraction While Switch Extruder</source>
        <translation>Retrakcja przy zmianie ekstrudera</translation>
    </message>
    <message>
        <source>Infill Density Control</source>
        <translation>Sterowanie gęstością wypełnienia</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Gęstość</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement</source>
        <translation>Wzmocnienie wypełnienia małych obszarów</translation>
    </message>
    <message>
        <source>Enable Small Area Filling Reinforcement</source>
        <translation>Włącz wzmocnienie wypełnienia małych obszarów</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Threshold</source>
        <translation>Próg wzmocnienia małych obszarów</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Width</source>
        <translation>Szerokość wzmocnienia małych obszarów</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Density</source>
        <translation>Gęstość wzmocnienia małych obszarów</translation>
    </message>
    <message>
        <source>Angle Between Model</source>
        <translation>Kąt względem modelu</translation>
    </message>
    <message>
        <source>Cooling Fan Control</source>
        <translation>Sterowanie wentylatorem chłodzącym</translation>
    </message>
    <message>
        <source>Right Cooling Fan Control</source>
        <translation>Sterowanie prawym wentylatorem chłodzącym</translation>
    </message>
    <message>
        <source>Left Cooling Fan Control</source>
        <translation>Sterowanie lewym wentylatorem chłodzącym</translation>
    </message>
    <message>
        <source>Cooling Fan Default Speed</source>
        <translation>Domyślna prędkość wentylatora chłodzącego</translation>
    </message>
    <message>
        <source>Right Cooling Fan Default Speed</source>
        <translation>Domyślna prędkość prawego wentylatora</translation>
    </message>
    <message>
        <source>Left Cooling Fan Default Speed</source>
        <translation>Domyślna prędkość lewego wentylatora</translation>
    </message>
    <message>
        <source>Cooling Fan Control List</source>
        <translation>Lista sterowania wentylatorem chłodzącym</translation>
    </message>
    <message>
        <source>Right Cooling Fan Control List</source>
        <translation>Lista sterowania prawym wentylatorem</translation>
    </message>
    <message>
        <source>Left Cooling Fan Control List</source>
        <translation>Lista sterowania lewym wentylatorem</translation>
    </message>
    <message>
        <source>Back Fan Speed</source>
        <translation>Prędkość tylnego wentylatora</translation>
    </message>
    <message>
        <source>Fan For Model Cooling</source>
        <translation>Wentylator chłodzenia modelu</translation>
    </message>
    <message>
        <source>Speed of Model Cooling Fan</source>
        <translation>Prędkość wentylatora chłodzenia modelu</translation>
    </message>
    <message>
        <source>Model Cooling Auxiliary Fan Control List</source>
        <translation>Lista sterowania pomocniczym wentylatorem</translation>
    </message>
    <message>
        <source>Cool Down Inactive Extruder</source>
        <translation>Chłodzenie nieaktywnego ekstrudera</translation>
    </message>
    <message>
        <source>Heat up Ahead of Time</source>
        <translation>Nagrzewanie z wyprzedzeniem</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <source>Ironing</source>
        <translation>Prasowanie</translation>
    </message>
    <message>
        <source>Enable Ironing</source>
        <translation>Włącz prasowanie</translation>
    </message>
    <message>
        <source>Fuzzy Skin</source>
        <translation>Rozmyta powierzchnia</translation>
    </message>
    <message>
        <source>Enable Fuzzy Skin</source>
        <translation>Włącz rozmytą powierzchnię</translation>
    </message>
    <message>
        <source>Fuzzy Skin Outside Only</source>
        <translation>Rozmyta powierzchnia tylko na zewnątrz</translation>
    </message>
    <message>
        <source>Fuzzy Skin Thickness</source>
        <translation>Grubość rozmytej powierzchni</translation>
    </message>
    <message>
        <source>Fuzzy Skin Point Dist</source>
        <translation>Odstęp punktów rozmytej powierzchni</translation>
    </message>
    <message>
        <source>Linear Advance</source>
        <translation>Liniowe wyprzedzenie</translation>
    </message>
    <message>
        <source>K Factor</source>
        <translation>Współczynnik K</translation>
    </message>
    <message>
        <source>Right Extruder K Factor</source>
        <translation>Współczynnik K prawego ekstrudera</translation>
    </message>
    <message>
        <source>Left Extruder K Factor</source>
        <translation>Współczynnik K lewego ekstrudera</translation>
    </message>
    <message>
        <source>Maximum Flow Rate</source>
        <translation>Maksymalny przepływ</translation>
    </message>
    <message>
        <source>Material Shrinkage Compensation</source>
        <translation>Kompensacja skurczu materiału</translation>
    </message>
    <message>
        <source>X Compensation</source>
        <translation>Kompensacja X</translation>
    </message>
    <message>
        <source>Y Compensation</source>
        <translation>Kompensacja Y</translation>
    </message>
    <message>
        <source>Z Compensation</source>
        <translation>Kompensacja Z</translation>
    </message>
    <message>
        <source>Z Offset</source>
        <translation>Przesunięcie Z</translation>
    </message>
    <message>
        <source>Pause At Layers</source>
        <translation>Pauza na warstwach</translation>
    </message>
    <message>
        <source>Pause Layers</source>
        <translation>Warstwy z pauzą</translation>
    </message>
    <message>
        <source>Save As New</source>
        <translation>Zapisz jako nowy</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Nazwa profilu</translation>
    </message>
    <message>
        <source>Material Name</source>
        <translation>Nazwa materiału</translation>
    </message>
    <message>
        <source>Material Density</source>
        <translation>Gęstość materiału</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Base Print Speed</source>
        <translation>Bazowa prędkość druku</translation>
    </message>
    <message>
        <source>Minimum Speed</source>
        <translation>Prędkość minimalna</translation>
    </message>
    <message>
        <source>First Layer Maximum Speed</source>
        <translation>Maks. prędkość pierwszej warstwy</translation>
    </message>
    <message>
        <source>First Layer Maximum Travel Speed</source>
        <translation>Maks. prędkość ruchu jałowego na pierwszej warstwie</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>Retrakcja</translation>
    </message>
    <message>
        <source>Retraction Length</source>
        <translation>Długość retrakcji</translation>
    </message>
    <message>
        <source>Right Extruder Length</source>
        <translation>Długość (prawy ekstruder)</translation>
    </message>
    <message>
        <source>Right Extruder Speed</source>
        <translation>Prędkość (prawy ekstruder)</translation>
    </message>
    <message>
        <source>Left Extruder Length</source>
        <translation>Długość (lewy ekstruder)</translation>
    </message>
    <message>
        <source>Left Extruder Speed</source>
        <translation>Prędkość (lewy ekstruder)</translation>
    </message>
    <message>
        <source>Only Retract When Crossing Outline</source>
        <translation>Retrakcja tylko przy przekraczaniu obrysu</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Obrys</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grubość</translation>
    </message>
    <message>
        <source>Shell Count</source>
        <translation>Liczba obrysów</translation>
    </message>
    <message>
        <source>Start Points</source>
        <translation>Punkty początkowe</translation>
    </message>
    <message>
        <source>closest to specific location</source>
        <translation>najbliżej wskazanego miejsca</translation>
    </message>
    <message>
        <source>inner recess point</source>
        <translation>wewnętrzny punkt wklęsły</translation>
    </message>
    <message>
        <source>use random start points</source>
        <translation>losowe punkty początkowe</translation>
    </message>
    <message>
        <source>Start Point Acceleration</source>
        <translation>Przyspieszenie w punkcie początkowym</translation>
    </message>
    <message>
        <source>Enable Start Point Acceleration</source>
        <translation>Włącz przyspieszenie w punkcie początkowym</translation>
    </message>
    <message>
        <source>Start Point Acceleration Distance</source>
        <translation>Dystans przyspieszenia w punkcie początkowym</translation>
    </message>
    <message>
        <source>Right Extruder X</source>
        <translation>Prawy ekstruder X</translation>
    </message>
    <message>
        <source>Right Extruder Y</source>
        <translation>Prawy ekstruder Y</translation>
    </message>
    <message>
        <source>Left Extruder X</source>
        <translation>Lewy ekstruder X</translation>
    </message>
    <message>
        <source>Left Extruder Y</source>
        <translation>Lewy ekstruder Y</translation>
    </message>
    <message>
        <source>Permit optimize start points</source>
        <translation>Zezwalaj na optymalizację punktów początkowych</translation>
    </message>
    <message>
        <source>Exterior Speed</source>
        <translation>Prędkość zewnętrzna</translation>
    </message>
    <message>
        <source>Exterior Maximum Speed</source>
        <translation>Maks. prędkość zewnętrzna</translation>
    </message>
    <message>
        <source>Visible Interior Speed</source>
        <translation>Prędkość widocznych obrysów wewnętrznych</translation>
    </message>
    <message>
        <source>Visible Interior Max Speed</source>
        <translation>Maks. prędkość widocznych obrysów wewnętrznych</translation>
    </message>
    <message>
        <source>Invisible Interior Speed</source>
        <translation>Prędkość niewidocznych obrysów wewnętrznych</translation>
    </message>
    <message>
        <source>Invisible Interior Max Speed</source>
        <translation>Maks. prędkość niewidocznych obrysów wewnętrznych</translation>
    </message>
    <message>
        <source>Shell Print Order</source>
        <translation>Kolejność druku obrysów</translation>
    </message>
    <message>
        <source>from inner to outer</source>
        <translation>od wewnątrz na zewnątrz</translation>
    </message>
    <message>
        <source>from outer to inner</source>
        <translation>od zewnątrz do środka</translation>
    </message>
    <message>
        <source>anti-overrush deceleration</source>
        <translation>zwalnianie zapobiegające przestrzeleniu</translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation>Kąt początkowy</translation>
    </message>
    <message>
        <source>Cross Angle</source>
        <translation>Kąt skrzyżowania</translation>
    </message>
    <message>
        <source>Overlap Perimeter</source>
        <translation>Nakładanie na obrysy</translation>
    </message>
    <message>
        <source>Vase Mode</source>
        <translation>Tryb wazy</translation>
    </message>
    <message>
        <source>Solid Speed</source>
        <translation>Prędkość pełnego wypełnienia</translation>
    </message>
    <message>
        <source>First Top Solid Layer Speed</source>
        <translation>Prędkość pierwszej pełnej warstwy górnej</translation>
    </message>
    <message>
        <source>Sparse Speed</source>
        <translation>Prędkość rzadkiego wypełnienia</translation>
    </message>
    <message>
        <source>Maximum Solid Combine</source>
        <translation>Maks. łączenie pełnego wypełnienia</translation>
    </message>
    <message>
        <source>Maximum Sparse Combine</source>
        <translation>Maks. łączenie rzadkiego wypełnienia</translation>
    </message>
    <message>
        <source>Combine Area Threshold</source>
        <translation>Próg powierzchni łączenia</translation>
    </message>
    <message>
        <source>Strength Infill</source>
        <translation>Wypełnienie wzmacniające</translation>
    </message>
    <message>
        <source>Interval Layers</source>
        <translation>Odstęp warstw</translation>
    </message>
    <message>
        <source>Solid Layers</source>
        <translation>Pełne warstwy</translation>
    </message>
    <message>
        <source>Select Extruder</source>
        <translation>Wybierz ekstruder</translation>
    </message>
    <message>
        <source>Space to Model (X/Y)</source>
        <translation>Odstęp od modelu (X/Y)</translation>
    </message>
    <message>
        <source>Auto Setup Z Hop</source>
        <translation>Automatyczne podnoszenie Z</translation>
    </message>
    <message>
        <source>Space to Model (Z)</source>
        <translation>Odstęp od modelu (Z)</translation>
    </message>
    <message>
        <source>Above Raft Extrusion Ratio</source>
        <translation>Współczynnik ekstruzji nad tratwą</translation>
    </message>
    <message>
        <source>Above Raft Maximum Speed</source>
        <translation>Maks. prędkość nad tratwą</translation>
    </message>
    <message>
        <source>Space to Raft (Z)</source>
        <translation>Odstęp od tratwy (Z)</translation>
    </message>
    <message>
        <source>Path Shape</source>
        <translation>Kształt ścieżki</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>Łamana</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <source>Path Density</source>
        <translation>Gęstość ścieżek</translation>
    </message>
    <message>
        <source>Path Space</source>
        <translation>Odstęp ścieżek</translation>
    </message>
    <message>
        <source>Path Angle</source>
        <translation>Kąt ścieżek</translation>
    </message>
    <message>
        <source>Support Thickness</source>
        <translation>Grubość podpory</translation>
    </message>
    <message>
        <source>Top Solid Density</source>
        <translation>Gęstość pełnej warstwy górnej</translation>
    </message>
    <message>
        <source>Horizontal Expansion</source>
        <translation>Rozszerzenie poziome</translation>
    </message>
    <message>
        <source>Print Outline</source>
        <translation>Drukuj obrys</translation>
    </message>
    <message>
        <source>Raft Layers</source>
        <translation>Warstwy tratwy</translation>
    </message>
    <message>
        <source>Raft Density</source>
        <translation>Gęstość tratwy</translation>
    </message>
    <message>
        <source>Enable Raft</source>
        <translation>Włącz tratwę</translation>
    </message>
    <message>
        <source>The desired gap between object</source>
        <translation>Żądany odstęp od obiektu</translation>
    </message>
    <message>
        <source>Bottom Layer</source>
        <translation>Warstwa dolna</translation>
    </message>
    <message>
        <source>Middle Layers</source>
        <translation>Warstwy środkowe</translation>
    </message>
    <message>
        <source>Top Layers</source>
        <translation>Warstwy górne</translation>
    </message>
    <message>
        <source>Additions</source>
        <translation>Dodatki</translation>
    </message>
    <message>
        <source>Pre-extrusion</source>
        <translation>Ekstruzja wstępna</translation>
    </message>
    <message>
        <source>Enable Pre-extrusion</source>
        <translation>Włącz ekstruzję wstępną</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margines</translation>
    </message>
    <message>
        <source>Path Length</source>
        <translation>Długość ścieżki</translation>
    </message>
    <message>
        <source>Enable Wall</source>
        <translation>Włącz ścianę</translation>
    </message>
    <message>
        <source>Generate Wall inside holes</source>
        <translation>Generuj ścianę wewnątrz otworów</translation>
    </message>
    <message>
        <source>Enable Brim</source>
        <translation>Włącz obrzeże</translation>
    </message>
    <message>
        <source>Fully Enable</source>
        <translation>Zawsze włączone</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Enable By Contact Area</source>
        <translation>Włączone wg powierzchni styku</translation>
    </message>
    <message>
        <source>Max Contact Area</source>
        <translation>Maks. powierzchnia styku</translation>
    </message>
    <message>
        <source>Brim Layers</source>
        <translation>Warstwy obrzeża</translation>
    </message>
    <message>
        <source>Generate Brim inside holes</source>
        <translation>Generuj obrzeże wewnątrz otworów</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Chłodzenie</translation>
    </message>
    <message>
        <source>Decelerate/Delay For Filament Cooling</source>
        <translation>Zwolnienie/opóźnienie dla chłodzenia filamentu</translation>
    </message>
    <message>
        <source>Deceleration Area Threshold</source>
        <translation>Próg powierzchni zwolnienia</translation>
    </message>
    <message>
        <source>Delay Area Threshold</source>
        <translation>Próg powierzchni opóźnienia</translation>
    </message>
    <message>
        <source>Maximum Delay Time</source>
        <translation>Maks. czas opóźnienia</translation>
    </message>
    <message>
        <source>Back Fan Status</source>
        <translation>Stan tylnego wentylatora</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Most</translation>
    </message>
    <message>
        <source>Enable Bridge</source>
        <translation>Włącz mosty</translation>
    </message>
    <message>
        <source>Bridge Area Threshold</source>
        <translation>Próg powierzchni mostu</translation>
    </message>
    <message>
        <source>Path Width</source>
        <translation>Szerokość ścieżki</translation>
    </message>
    <message>
        <source>Path Precision</source>
        <translation>Precyzja ścieżki</translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation>Współczynnik ekstruzji</translation>
    </message>
    <message>
        <source>First Layer Extrusion Ratio</source>
        <translation>Współczynnik ekstruzji pierwszej warstwy</translation>
    </message>
    <message>
        <source>Dimensional Adjustments</source>
        <translation>Korekty wymiarów</translation>
    </message>
    <message>
        <source>Enable Adjustments</source>
        <translation>Włącz korekty</translation>
    </message>
    <message>
        <source>External Compensation</source>
        <translation>Kompensacja zewnętrzna</translation>
    </message>
    <message>
        <source>Internal Compensation</source>
        <translation>Kompensacja wewnętrzna</translation>
    </message>
    <message>
        <source>Z Hop</source>
        <translation>Podnoszenie Z</translation>
    </message>
    <message>
        <source>Z Hop Mode</source>
        <translation>Tryb podnoszenia Z</translation>
    </message>
    <message>
        <source>Always Enable</source>
        <translation>Zawsze włączone</translation>
    </message>
    <message>
        <source>Always Disable</source>
        <translation>Zawsze wyłączone</translation>
    </message>
    <message>
        <source>Enable When Cross Outline</source>
        <translation>Włączone przy przekraczaniu obrysu</translation>
    </message>
    <message>
        <source>Z Hop Height</source>
        <translation>Wysokość podnoszenia Z</translation>
    </message>
    <message>
        <source>Z Hop Minimum Distance</source>
        <translation>Min. dystans podnoszenia Z</translation>
    </message>
    <message>
        <source>Sequential Printing</source>
        <translation>Druk sekwencyjny</translation>
    </message>
    <message>
        <source>Enable Sequential Printing</source>
        <translation>Włącz druk sekwencyjny</translation>
    </message>
    <message>
        <source>Nozzle Margin X</source>
        <translation>Margines dyszy X</translation>
    </message>
    <message>
        <source>Nozzle Margin Y</source>
        <translation>Margines dyszy Y</translation>
    </message>
    <message>
        <source>Right Nozzle Margin X</source>
        <translation>Margines prawej dyszy X</translation>
    </message>
    <message>
        <source>Right Nozzle Margin Y</source>
        <translation>Margines prawej dyszy Y</translation>
    </message>
    <message>
        <source>Left Nozzle Margin X</source>
        <translation>Margines lewej dyszy X</translation>
    </message>
    <message>
        <source>Left Nozzle Margin Y</source>
        <translation>Margines lewej dyszy Y</translation>
    </message>
    <message>
        <source>Gantry Height</source>
        <translation>Wysokość bramy</translation>
    </message>
    <message>
        <source>Machine Name</source>
        <translation>Nazwa drukarki</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Wersja firmware</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Machine Size</source>
        <translation>Rozmiar drukarki</translation>
    </message>
    <message>
        <source>Extruder Count</source>
        <translation>Liczba ekstruderów</translation>
    </message>
    <message>
        <source>Jog Controls</source>
        <translation>Ruch ręczny</translation>
    </message>
    <message>
        <source>Jog Mode</source>
        <translation>Tryb ruchu</translation>
    </message>
    <message>
        <source>Continuous Jog</source>
        <translation>Ruch ciągły</translation>
    </message>
    <message>
        <source>X Right</source>
        <translation>X w prawo</translation>
    </message>
    <message>
        <source>X Left</source>
        <translation>X w lewo</translation>
    </message>
    <message>
        <source>X/Y Speed</source>
        <translation>Prędkość X/Y</translation>
    </message>
    <message>
        <source>Z Speed</source>
        <translation>Prędkość Z</translation>
    </message>
    <message>
        <source>Limit Switch</source>
        <translation>Wyłączniki krańcowe</translation>
    </message>
    <message>
        <source>X Maximum Switch</source>
        <translation>Krańcówka X maks.</translation>
    </message>
    <message>
        <source>Y Maximum Switch</source>
        <translation>Krańcówka Y maks.</translation>
    </message>
    <message>
        <source>Z Maximum Switch</source>
        <translation>Krańcówka Z maks.</translation>
    </message>
    <message>
        <source>Z Minimum Switch</source>
        <translation>Krańcówka Z min.</translation>
    </message>
    <message>
        <source>Filament Detect</source>
        <translation>Wykrywanie filamentu</translation>
    </message>
    <message>
        <source>Filament Status</source>
        <translation>Stan filamentu</translation>
    </message>
    <message>
        <source>Filament Loaded</source>
        <translation>Filament załadowany</translation>
    </message>
    <message>
        <source>Filament Unoaded</source>
        <translation>Filament wyładowany</translation>
    </message>
    <message>
        <source>Triggered</source>
        <translation>Wyzwolona</translation>
    </message>
    <message>
        <source>Not Triggered</source>
        <translation>Niewyzwolona</translation>
    </message>
    <message>
        <source>Stepper Motor Controls</source>
        <translation>Sterowanie silnikami krokowymi</translation>
    </message>
    <message>
        <source>Servo Controls</source>
        <translation>Sterowanie serwem</translation>
    </message>
    <message>
        <source>Extruder Controls</source>
        <translation>Sterowanie ekstruderem</translation>
    </message>
    <message>
        <source>Motor Speed (RPM)</source>
        <translation>Prędkość silnika (obr/min)</translation>
    </message>
    <message>
        <source>Extrude Duration</source>
        <translation>Czas ekstruzji</translation>
    </message>
    <message>
        <source>Motor Controls</source>
        <translation>Sterowanie silnikami</translation>
    </message>
    <message>
        <source>Temperature Controls</source>
        <translation>Sterowanie temperaturą</translation>
    </message>
    <message>
        <source>Temperature Plot</source>
        <translation>Wykres temperatury</translation>
    </message>
    <message>
        <source>When Extruder and Platform are both need to heat up, Extruder will NOT heat up until Platform reach the given temperature.</source>
        <translation>Gdy ekstruder i stół muszą się nagrzać jednocześnie, ekstruder NIE zacznie się nagrzewać, dopóki stół nie osiągnie zadanej temperatury.</translation>
    </message>
    <message>
        <source>Supports Type</source>
        <translation>Typ podpór</translation>
    </message>
    <message>
        <source>Treelike</source>
        <translation>Drzewiaste</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Liniowe</translation>
    </message>
    <message>
        <source>Overhang Threshold</source>
        <translation>Próg nawisu</translation>
    </message>
    <message>
        <source>Post Diameter</source>
        <translation>Średnica słupka</translation>
    </message>
    <message>
        <source>Base Diameter</source>
        <translation>Średnica podstawy</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>Wysokość podstawy</translation>
    </message>
    <message>
        <source>Pillar Size</source>
        <translation>Rozmiar filaru</translation>
    </message>
    <message>
        <source>Touch Platform Only</source>
        <translation>Tylko od stołu</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Liczba</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Base Size</source>
        <translation>Rozmiar podstawy</translation>
    </message>
    <message>
        <source>Shell Thickness</source>
        <translation>Grubość obrysów</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Rozmiar czcionki</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Mała</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Duża</translation>
    </message>
    <message>
        <source>Color Theme</source>
        <translation>Motyw kolorów</translation>
    </message>
    <message>
        <source>Light Theme</source>
        <translation>Motyw jasny</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>Motyw ciemny</translation>
    </message>
    <message>
        <source>Auto layout newly-imported model</source>
        <translation>Automatycznie rozmieszczaj nowo zaimportowane modele</translation>
    </message>
    <message>
        <source>Preferred Extruder</source>
        <translation>Preferowany ekstruder</translation>
    </message>
    <message>
        <source>Check for Updates after start up</source>
        <translation>Sprawdzaj aktualizacje przy uruchomieniu</translation>
    </message>
    <message>
        <source>Basic Mode</source>
        <translation>Tryb podstawowy</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Tryb eksperta</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Select model from the gallery:</source>
        <translation>Wybierz model z galerii:</translation>
    </message>
    <message>
        <source>The model library is empty, please click &quot;Add&quot; button to add a model.</source>
        <translation>Biblioteka modeli jest pusta. Kliknij przycisk „Dodaj”, aby dodać model.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Wczytywanie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Add To Platform</source>
        <translation>Dodaj do stołu</translation>
    </message>
    <message>
        <source>Select a model for adding</source>
        <translation>Wybierz model do dodania</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Kształt</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>Płaszczyzna</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Kula</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Rura</translation>
    </message>
    <message>
        <source>Canister</source>
        <translation>Puszka</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lampa</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Pieczęć</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Darker is thicker</source>
        <translation>Ciemniejsze jest grubsze</translation>
    </message>
    <message>
        <source>Lighter is thicker</source>
        <translation>Jaśniejsze jest grubsze</translation>
    </message>
    <message>
        <source>Equatorial Diameter</source>
        <translation>Średnica równikowa</translation>
    </message>
    <message>
        <source>Base Thickness</source>
        <translation>Grubość podstawy</translation>
    </message>
    <message>
        <source>Maximum Thickness</source>
        <translation>Grubość maksymalna</translation>
    </message>
    <message>
        <source>Pattern Thickness</source>
        <translation>Grubość wzoru</translation>
    </message>
    <message>
        <source>Top Solid Thickness</source>
        <translation>Grubość pełnej warstwy górnej</translation>
    </message>
    <message>
        <source>Bottom Solid Thickness</source>
        <translation>Grubość pełnej warstwy dolnej</translation>
    </message>
    <message>
        <source>Width (X)</source>
        <translation>Szerokość (X)</translation>
    </message>
    <message>
        <source>Depth (Y)</source>
        <translation>Głębokość (Y)</translation>
    </message>
    <message>
        <source>Height (Z)</source>
        <translation>Wysokość (Z)</translation>
    </message>
    <message>
        <source>Top Diameter</source>
        <translation>Średnica górna</translation>
    </message>
    <message>
        <source>Bottom Diameter</source>
        <translation>Średnica dolna</translation>
    </message>
    <message>
        <source>Enable Ellipsoid</source>
        <translation>Włącz elipsoidę</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>bity</translation>
    </message>
    <message>
        <source>Quovin 3D Slicer is a product of Quovin 3D. All rights reserved.</source>
        <translation>Quovin 3D Slicer jest produktem firmy Quovin 3D. Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>Change Logs</source>
        <translation>Lista zmian</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Sugestia</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Feedback Content</source>
        <translation>Treść opinii</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Załączniki</translation>
    </message>
    <message>
        <source>Send log files</source>
        <translation>Wyślij pliki dziennika</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>Twój e-mail</translation>
    </message>
    <message>
        <source>Choose attached files</source>
        <translation>Wybierz pliki do załączenia</translation>
    </message>
    <message>
        <source>Sending feedback now...</source>
        <translation>Wysyłanie opinii...</translation>
    </message>
    <message>
        <source>Checking network connection...</source>
        <translation>Sprawdzanie połączenia sieciowego...</translation>
    </message>
    <message>
        <source>Extruder Distance</source>
        <translation>Odległość między ekstruderami</translation>
    </message>
    <message>
        <source>Machine Name (32 Bytes)</source>
        <translation>Nazwa drukarki (32 bajty)</translation>
    </message>
    <message>
        <source>Please update the firmware to the latest version on the printer, otherwise the machine name modification may fail.</source>
        <translation>Zaktualizuj firmware drukarki do najnowszej wersji, w przeciwnym razie zmiana nazwy drukarki może się nie udać.</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Struktura</translation>
    </message>
    <message>
        <source>Only Current Layer</source>
        <translation>Tylko bieżąca warstwa</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Warstwy</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Kroki</translation>
    </message>
    <message>
        <source>Solid Fill</source>
        <translation>Pełne wypełnienie</translation>
    </message>
    <message>
        <source>Inner Shell</source>
        <translation>Obrys wewnętrzny</translation>
    </message>
    <message>
        <source>Outer Shell</source>
        <translation>Obrys zewnętrzny</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Ruch jałowy</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>Zamknij podgląd</translation>
    </message>
    <message>
        <source>Slice Preview</source>
        <translation>Podgląd cięcia</translation>
    </message>
    <message>
        <source>Local Save</source>
        <translation>Zapis lokalny</translation>
    </message>
    <message>
        <source>Save To Local</source>
        <translation>Zapisz lokalnie</translation>
    </message>
    <message>
        <source>Send To Printer</source>
        <translation>Wyślij do drukarki</translation>
    </message>
    <message>
        <source>Slice File Name</source>
        <translation>Nazwa pociętego pliku</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiał</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Położenie</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>Sprawdzanie aktualizacji...</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Nie pokazuj ponownie tego komunikatu</translation>
    </message>
    <message>
        <source>Gcode Filename</source>
        <translation>Nazwa pliku G-code</translation>
    </message>
    <message>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation>Nie zaznaczono modeli. Zaznacz model, aby go edytować.</translation>
    </message>
    <message>
        <source>The current connection has been disconnected. Please re-select the current connection.</source>
        <translation>Bieżące połączenie zostało przerwane. Wybierz ponownie bieżące połączenie.</translation>
    </message>
    <message>
        <source>Select Firmware</source>
        <translation>Wybierz firmware</translation>
    </message>
    <message>
        <source>Please select the machine type first.</source>
        <translation>Najpierw wybierz typ drukarki.</translation>
    </message>
    <message>
        <source>Surface to Platform</source>
        <translation>Powierzchnią do stołu</translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation>Odstęp między modelami</translation>
    </message>
    <message>
        <source>Uniform Scaling</source>
        <translation>Skalowanie proporcjonalne</translation>
    </message>
    <message>
        <source>Base Information</source>
        <translation>Podstawowe informacje</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>File Memory List</source>
        <translation>Zapisane pliki</translation>
    </message>
    <message>
        <source>The current camera is off</source>
        <translation>Kamera jest wyłączona</translation>
    </message>
    <message>
        <source>Abnormal connection of camera 
 unable to display </source>
        <translation>Nieprawidłowe połączenie z kamerą 
 nie można wyświetlić </translation>
    </message>
    <message>
        <source>Duplicate Count</source>
        <translation>Liczba kopii</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modele</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Current Print Layer</source>
        <translation>Bieżąca warstwa druku</translation>
    </message>
    <message>
        <source>Something went wrong during generating supports!</source>
        <translation>Podczas generowania podpór wystąpił błąd!</translation>
    </message>
    <message>
        <source>An error occurred while accessing the server.</source>
        <translation>Podczas łączenia z serwerem wystąpił błąd.</translation>
    </message>
    <message>
        <source>Brims of models will overlap. Please make space between models bigger.</source>
        <translation>Obrzeża modeli będą się nakładać. Zwiększ odstęp między modelami.</translation>
    </message>
    <message>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation>Po wyczyszczeniu nie będzie można cofnąć ani ponowić poprzednich kroków. Czy na pewno wyczyścić historię cofania?</translation>
    </message>
    <message>
        <source>Do you want to abort printing?</source>
        <translation>Czy przerwać drukowanie?</translation>
    </message>
    <message>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation>Trwa zapisywanie pliku. Czy przerwać to zadanie?</translation>
    </message>
    <message>
        <source>Printing file is sending, do you want to abort?</source>
        <translation>Trwa wysyłanie pliku do druku. Czy przerwać?</translation>
    </message>
    <message>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation>Trwa cięcie. Czy przerwać to zadanie?</translation>
    </message>
    <message>
        <source>The dual extruder wiping tower cannot print correctly on the single extruder printer, do you want to delete wiping tower?</source>
        <translation>Wieży czyszczącej dla dwóch ekstruderów nie da się poprawnie wydrukować na drukarce z jednym ekstruderem. Czy usunąć wieżę czyszczącą?</translation>
    </message>
    <message>
        <source>The dual extruder wiping tower cannot print correctly under the Mirror or Duplicate mode, do you want to delete wiping tower?</source>
        <translation>Wieży czyszczącej dla dwóch ekstruderów nie da się poprawnie wydrukować w trybie lustrzanym lub powielania. Czy usunąć wieżę czyszczącą?</translation>
    </message>
    <message>
        <source>Do you want to delete selected group?</source>
        <translation>Czy usunąć wybraną grupę?</translation>
    </message>
    <message>
        <source>Tips:When deleting the group, all the machines in the group will also be deleted!</source>
        <translation>Uwaga: usunięcie grupy usuwa też wszystkie należące do niej drukarki!</translation>
    </message>
    <message>
        <source>Warning: Running your extruder at a high temperature for a long time may damage the extruder (Over %1). Is it continuing to slice?</source>
        <translation>Ostrzeżenie: długotrwała praca ekstrudera w wysokiej temperaturze (powyżej %1) może go uszkodzić. Czy kontynuować cięcie?</translation>
    </message>
    <message>
        <source>NOW extruder temperature is over %1 please make sure that the nozzle of printer is specific high-temperature nozzle; Otherwise it will cause damage to the 3D Printer. Is it continuing to slice?</source>
        <translation>Temperatura ekstrudera przekracza teraz %1. Upewnij się, że drukarka ma specjalną dyszę wysokotemperaturową, w przeciwnym razie drukarka 3D może ulec uszkodzeniu. Czy kontynuować cięcie?</translation>
    </message>
    <message>
        <source>The wiping tower number is be setted 2, but there is only one wiping tower added. Continuously slice for two extruders by using one wipper tower?</source>
        <translation>Liczba wież czyszczących jest ustawiona na 2, ale dodano tylko jedną wieżę. Czy ciąć dla dwóch ekstruderów z jedną wieżą czyszczącą?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation>Plik %1 już istnieje. Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>Auto Supports will delete current supports, sure to continue?</source>
        <translation>Podpory automatyczne usuną bieżące podpory. Czy kontynuować?</translation>
    </message>
    <message>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation>Czy na pewno usunąć profil „%1”?</translation>
    </message>
    <message>
        <source>If the model with treelike support is saved in %1 file, Quovin 3D Slicer will not able to distinguish between the original model and the support after being reloaded, which will eventually influence the printing quality. Are you sure you would do that?</source>
        <translation>Jeśli model z podporami drzewiastymi zostanie zapisany w pliku %1, Quovin 3D Slicer po ponownym wczytaniu nie odróżni oryginalnego modelu od podpór, co pogorszy jakość wydruku. Czy na pewno chcesz to zrobić?</translation>
    </message>
    <message>
        <source>If the model with linear supports is saved as %1 format, the part will be saved without the supports. Are you sure you would do that?</source>
        <translation>Jeśli model z podporami liniowymi zostanie zapisany w formacie %1, część zostanie zapisana bez podpór. Czy na pewno chcesz to zrobić?</translation>
    </message>
    <message>
        <source>Please make sure there is a &quot;sys&quot; folder in the root directory in SD card when updating the firmware.</source>
        <translation>Podczas aktualizacji firmware upewnij się, że w katalogu głównym karty SD jest folder „sys”.</translation>
    </message>
    <message>
        <source>Upgrading firmware might interrupt the printer&apos;s task, ensure your printer is in an idle state.</source>
        <translation>Aktualizacja firmware może przerwać zadanie drukarki. Upewnij się, że drukarka jest bezczynna.</translation>
    </message>
    <message>
        <source>Clearing motherboard might interrupt the printer&apos;s task, ensure your printer is in an idle state.</source>
        <translation>Czyszczenie płyty głównej może przerwać zadanie drukarki. Upewnij się, że drukarka jest bezczynna.</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>Błąd sieci!</translation>
    </message>
    <message>
        <source>Connect failed!</source>
        <translation>Połączenie nieudane!</translation>
    </message>
    <message>
        <source>Convert image to stl failed!</source>
        <translation>Konwersja obrazu na STL nie powiodła się!</translation>
    </message>
    <message>
        <source>Something went wrong during Cutting model!</source>
        <translation>Podczas przecinania modelu wystąpił błąd!</translation>
    </message>
    <message>
        <source>The device is not available, please check.</source>
        <translation>Urządzenie jest niedostępne. Sprawdź je.</translation>
    </message>
    <message>
        <source>The extruder will collide with models when printing one at a time. Please make space between models bigger.</source>
        <translation>Przy druku po jednym modelu ekstruder zderzy się z modelami. Zwiększ odstęp między modelami.</translation>
    </message>
    <message>
        <source>A new version of the firmware has been downloaded, you can upgrade it now.</source>
        <translation>Pobrano nową wersję firmware. Możesz ją teraz zainstalować.</translation>
    </message>
    <message>
        <source>Firmware has been uploaded, reboot your printer to complete the update.</source>
        <translation>Firmware został przesłany. Uruchom ponownie drukarkę, aby dokończyć aktualizację.</translation>
    </message>
    <message>
        <source>Firmware has successfully uploaded to the printer. Please follow the directions on the printer&apos;s display to complete the upgrade.</source>
        <translation>Firmware został przesłany do drukarki. Postępuj zgodnie ze wskazówkami na wyświetlaczu drukarki, aby dokończyć aktualizację.</translation>
    </message>
    <message>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation>Plik do druku wykracza poza obszar roboczy, drukarka nie może go wydrukować. </translation>
    </message>
    <message>
        <source>The gantry will collide with models when printing one at a time. Please lower the models.</source>
        <translation>Przy druku po jednym modelu brama zderzy się z modelami. Obniż modele.</translation>
    </message>
    <message>
        <source>A group with this name already exists.</source>
        <translation>Grupa o tej nazwie już istnieje.</translation>
    </message>
    <message>
        <source>Profile import failed.</source>
        <translation>Import profilu nie powiódł się.</translation>
    </message>
    <message>
        <source>Profile import completed.</source>
        <translation>Import profilu zakończony.</translation>
    </message>
    <message>
        <source>Invalid group name entered.</source>
        <translation>Wprowadzono nieprawidłową nazwę grupy.</translation>
    </message>
    <message>
        <source>Invalid profile name entered.</source>
        <translation>Wprowadzono nieprawidłową nazwę profilu.</translation>
    </message>
    <message>
        <source>The setting of current layer repeats.</source>
        <translation>Ustawienie bieżącej warstwy się powtarza.</translation>
    </message>
    <message>
        <source>The current layer data has been set.</source>
        <translation>Dane bieżącej warstwy zostały ustawione.</translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation>Wczytanie pliku nie powiodło się</translation>
    </message>
    <message>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC or STEP or STP.</source>
        <translation>Nie można otworzyć wielu plików naraz, chyba że są to pliki STL, OBJ, 3MF, SLC, STEP lub STP.</translation>
    </message>
    <message>
        <source>This machine is already connected.</source>
        <translation>Ta drukarka jest już połączona.</translation>
    </message>
    <message>
        <source>Machine is busy, pending...</source>
        <translation>Drukarka jest zajęta, oczekiwanie...</translation>
    </message>
    <message>
        <source>This machine has been occupied.</source>
        <translation>Ta drukarka jest już w użyciu.</translation>
    </message>
    <message>
        <source>Machine name can not be blank.</source>
        <translation>Nazwa drukarki nie może być pusta.</translation>
    </message>
    <message>
        <source>The max number of group is 8.</source>
        <translation>Maksymalna liczba grup to 8.</translation>
    </message>
    <message>
        <source>Errors has occured to the model. You can</source>
        <translation>Model zawiera błędy. Możesz:</translation>
    </message>
    <message>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation>Ten model jest poza stołem. Czy położyć go na stole?</translation>
    </message>
    <message>
        <source>X-axis print range is %1mm when printing with two extruders.</source>
        <translation>Przy druku dwoma ekstruderami zakres druku w osi X wynosi %1mm.</translation>
    </message>
    <message>
        <source>Continue to slice or not when the model is out of the print range after enabling any of these functions (Raft, Support Horizontal Expansion, Fuzzy Skin, External Compensation, Material Shrinkage Compensation, Z Compensation or Z Hop)?</source>
        <translation>Po włączeniu którejś z tych funkcji (Tratwa, Rozszerzenie poziome podpór, Rozmyta powierzchnia, Kompensacja zewnętrzna, Kompensacja skurczu materiału, Kompensacja Z lub Podnoszenie Z) model wykracza poza obszar roboczy. Czy mimo to ciąć?</translation>
    </message>
    <message>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation>Modele są poza stołem. Czy kontynuować cięcie?</translation>
    </message>
    <message>
        <source>The model has been repaired.</source>
        <translation>Model został naprawiony.</translation>
    </message>
    <message>
        <source>The Wiping Tower is off the platform, do you want to continue slicing?</source>
        <translation>Wieża czyszcząca jest poza stołem. Czy kontynuować cięcie?</translation>
    </message>
    <message>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation>Brak płaszczyzny cięcia. Najpierw narysuj płaszczyznę myszą, a następnie użyj funkcji Przetnij.</translation>
    </message>
    <message>
        <source>No firmware available.</source>
        <translation>Brak dostępnego firmware.</translation>
    </message>
    <message>
        <source>No machine available.</source>
        <translation>Brak dostępnej drukarki.</translation>
    </message>
    <message>
        <source>No machine available, please connect %1 with USB before use &quot;Update Firmware&quot; function.</source>
        <translation>Brak dostępnej drukarki. Przed użyciem funkcji „Aktualizuj firmware” podłącz %1 przez USB.</translation>
    </message>
    <message>
        <source>Printing one at a time does not support to use both extruders.</source>
        <translation>Druk po jednym modelu nie obsługuje użycia obu ekstruderów.</translation>
    </message>
    <message>
        <source>Printing one at a time does not support to pause at heights.</source>
        <translation>Druk po jednym modelu nie obsługuje pauz na wysokościach.</translation>
    </message>
    <message>
        <source>Printing one at a time does not support Wiping Tower.</source>
        <translation>Druk po jednym modelu nie obsługuje wieży czyszczącej.</translation>
    </message>
    <message>
        <source>Printing one at a time does not support Wall.</source>
        <translation>Druk po jednym modelu nie obsługuje ściany.</translation>
    </message>
    <message>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation>Brak pliku lub nie znaleziono aplikacji, która otworzy plik %1.</translation>
    </message>
    <message>
        <source>Open image failed!</source>
        <translation>Nie udało się otworzyć obrazu!</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>Brak pamięci!</translation>
    </message>
    <message>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation>Brak pamięci! Spróbuj zwolnić pamięć poleceniem [Edycja]--[Wyczyść historię cofania].</translation>
    </message>
    <message>
        <source>Pre-extrusions of models will overlap. Please make space between models bigger.</source>
        <translation>Ekstruzje wstępne modeli będą się nakładać. Zwiększ odstęp między modelami.</translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Profil o tej nazwie już istnieje.</translation>
    </message>
    <message>
        <source>Raft is suggested to add when printing under mirror/duplicate mode to guarantee the success rate. Would you like to add a Raft?</source>
        <translation>Przy druku w trybie lustrzanym lub powielania zaleca się dodanie tratwy, aby wydruk się udał. Czy dodać tratwę?</translation>
    </message>
    <message>
        <source>A Raft or Brim is suggested for fixing Treelike Supports onto the plate. Would you like to add a Raft or Brim?</source>
        <translation>Do przytwierdzenia podpór drzewiastych do stołu zaleca się tratwę lub obrzeże. Czy dodać tratwę lub obrzeże?</translation>
    </message>
    <message>
        <source>A Raft or Brim is suggested for fixing Walls onto the plate. Would you like to add a Raft or Brim ?</source>
        <translation>Do przytwierdzenia ścian do stołu zaleca się tratwę lub obrzeże. Czy dodać tratwę lub obrzeże?</translation>
    </message>
    <message>
        <source>Add wall or not? Suggest that add wall to scrape oozing from idle extruder in dual extrusion printing.</source>
        <translation>Dodać ścianę? Przy druku dwoma ekstruderami zaleca się dodanie ściany, która zbiera wyciekający materiał z nieaktywnego ekstrudera.</translation>
    </message>
    <message>
        <source>Dual-extrusion models will not print correctly on a single-extruder printer. Convert to print with a single extruder?</source>
        <translation>Modele dwumateriałowe nie zostaną poprawnie wydrukowane na drukarce z jednym ekstruderem. Czy przekształcić je do druku jednym ekstruderem?</translation>
    </message>
    <message>
        <source>This printer cannot support dual extruder working independently, convert to print with a single extruder?</source>
        <translation>Ta drukarka nie obsługuje niezależnej pracy dwóch ekstruderów. Czy przekształcić do druku jednym ekstruderem?</translation>
    </message>
    <message>
        <source>Different types of supports cannot exist at the same time, do you want to delete existing supports then change supports type?</source>
        <translation>Różne typy podpór nie mogą istnieć jednocześnie. Czy usunąć istniejące podpory i zmienić typ podpór?</translation>
    </message>
    <message>
        <source>Save changes to this file before closing?</source>
        <translation>Czy zapisać zmiany w tym pliku przed zamknięciem?</translation>
    </message>
    <message>
        <source>Rafts of models will overlap. Please make space between models bigger.</source>
        <translation>Tratwy modeli będą się nakładać. Zwiększ odstęp między modelami.</translation>
    </message>
    <message>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation>Nie udało się usunąć pliku %1. Spróbuj ponownie z inną nazwą pliku.</translation>
    </message>
    <message>
        <source>Something went wrong during repairing model!</source>
        <translation>Podczas naprawiania modelu wystąpił błąd!</translation>
    </message>
    <message>
        <source>Error occurred when clearing motherboard!</source>
        <translation>Podczas czyszczenia płyty głównej wystąpił błąd!</translation>
    </message>
    <message>
        <source>Clear motherboard completed.</source>
        <translation>Czyszczenie płyty głównej zakończone.</translation>
    </message>
    <message>
        <source>Save file failed</source>
        <translation>Zapis pliku nie powiódł się</translation>
    </message>
    <message>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation>Nazwa %1 osiąga limit 36 bajtów. Skróć ją i wczytaj plik ponownie przed drukiem.</translation>
    </message>
    <message>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation>Nazwa pliku przekracza 36 bajtów dopuszczalnych przy wysyłaniu do drukarki 3D przez USB lub Wi-Fi. Skrócić nazwę do %1?</translation>
    </message>
    <message>
        <source>Something went wrong during sending firmware!</source>
        <translation>Podczas wysyłania firmware wystąpił błąd!</translation>
    </message>
    <message>
        <source>Something went wrong during sending printing file!</source>
        <translation>Podczas wysyłania pliku do druku wystąpił błąd!</translation>
    </message>
    <message>
        <source>Something went wrong during slicing!</source>
        <translation>Podczas cięcia wystąpił błąd!</translation>
    </message>
    <message>
        <source>You are running the latest version of Quovin 3D Slicer.</source>
        <translation>Używasz najnowszej wersji programu Quovin 3D Slicer.</translation>
    </message>
    <message>
        <source>A new version of Quovin 3D Slicer is available, would you like to download?</source>
        <translation>Dostępna jest nowa wersja programu Quovin 3D Slicer. Czy chcesz ją pobrać?</translation>
    </message>
    <message>
        <source>The value of start layer need smaller than end layer.</source>
        <translation>Warstwa początkowa musi być niższa niż warstwa końcowa.</translation>
    </message>
    <message>
        <source>Quovin 3D Slicer 3.24.0 stop support Quovin 3D Varrow, please download the latest DLP Slicing Software at www.quovin3d.example.</source>
        <translation>Quovin 3D Slicer 3.24.0 nie obsługuje już drukarki Quovin 3D Varrow. Pobierz najnowsze oprogramowanie do cięcia DLP ze strony www.quovin3d.example.</translation>
    </message>
    <message>
        <source>Supports being out of the printing range after horizontal extension, continue slicing or not?</source>
        <translation>Po rozszerzeniu poziomym podpory wykraczają poza obszar roboczy. Czy kontynuować cięcie?</translation>
    </message>
    <message>
        <source>Last task is in progress, pending...</source>
        <translation>Trwa poprzednie zadanie, oczekiwanie...</translation>
    </message>
    <message>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation>Na karcie TF drukarki zabrakło miejsca.</translation>
    </message>
    <message>
        <source>The thickness of top/bottom layer is too thin to print well (%1mm/%2mm), do you want to slice?</source>
        <translation>Górna/dolna warstwa jest zbyt cienka, by dobrze się wydrukować (%1mm/%2mm). Czy ciąć?</translation>
    </message>
    <message>
        <source>Update firmware task is in progress, pending...</source>
        <translation>Trwa aktualizacja firmware, oczekiwanie...</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>Nieznany błąd!</translation>
    </message>
    <message>
        <source>Dual-extrusion gcode can&apos;t print on a single-extruder printer.</source>
        <translation>G-code dla dwóch ekstruderów nie może być drukowany na drukarce z jednym ekstruderem.</translation>
    </message>
    <message>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation>Karta graficzna obsługuje tylko stare wersje OpenGL. Zaleca się aktualizację sterownika, aby obsługiwał OpenGL 2.1 lub nowszy.</translation>
    </message>
    <message>
        <source>This printer cannot support dual extruder working independently, being unable to print this gcode.</source>
        <translation>Ta drukarka nie obsługuje niezależnej pracy dwóch ekstruderów, więc nie może wydrukować tego G-code.</translation>
    </message>
    <message>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation>Modele z podporami nie obsługują funkcji Powierzchnią do stołu.</translation>
    </message>
    <message>
        <source>All connections need to be disconnected first before updating the firmware. Do you want to disconnect all connections?</source>
        <translation>Przed aktualizacją firmware należy rozłączyć wszystkie połączenia. Czy rozłączyć wszystkie połączenia?</translation>
    </message>
    <message>
        <source>Use support in printing Vase models, may lead to printing failure because of the possible dangling internal support, continue to slice?</source>
        <translation>Użycie podpór przy druku modeli w trybie wazy może spowodować nieudany wydruk przez wiszące podpory wewnętrzne. Czy kontynuować cięcie?</translation>
    </message>
    <message>
        <source>The filename is too long to show on %1 (30 bytes), shorten the name to &quot;%2&quot;?</source>
        <translation>Nazwa pliku jest za długa, by wyświetlić ją na %1 (30 bajtów). Skrócić nazwę do „%2”?</translation>
    </message>
    <message>
        <source>Are you sure to stop printing?</source>
        <translation>Czy na pewno zatrzymać drukowanie?</translation>
    </message>
    <message>
        <source>Please upgrade to the High Speed suite and firmware version 3.0.</source>
        <translation>Zaktualizuj do pakietu High Speed i firmware w wersji 3.0.</translation>
    </message>
    <message>
        <source>Model cannot be split.</source>
        <translation>Nie można podzielić modelu.</translation>
    </message>
    <message>
        <source>Feedback title can not be blank.</source>
        <translation>Tytuł opinii nie może być pusty.</translation>
    </message>
    <message>
        <source>Feedback content can not be blank.</source>
        <translation>Treść opinii nie może być pusta.</translation>
    </message>
    <message>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation>Tytuł opinii jest za długi; limit w bajtach: %1.</translation>
    </message>
    <message>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation>Treść opinii jest za długa; limit w bajtach: %1.</translation>
    </message>
    <message>
        <source>Can not attach more than %1 file.</source>
        <translation>Maksymalna liczba załączanych plików: %1.</translation>
    </message>
    <message>
        <source>Size of attached file can not exceed %1M.</source>
        <translation>Rozmiar załącznika nie może przekraczać %1M.</translation>
    </message>
    <message>
        <source>Errors occurred while sending feedback.</source>
        <translation>Podczas wysyłania opinii wystąpiły błędy.</translation>
    </message>
    <message>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation>Dziękujemy za cenną sugestię, wprowadzimy ulepszenia zgodnie z nią.</translation>
    </message>
    <message>
        <source>Are you sure to terminate sending feedback?</source>
        <translation>Czy na pewno przerwać wysyłanie opinii?</translation>
    </message>
    <message>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Typ drukarki możesz zmienić na pasku menu: [Drukuj]-&gt;[Typ drukarki].</translation>
    </message>
    <message>
        <source>Double click surface to touch build platform.</source>
        <translation>Kliknij dwukrotnie powierzchnię, aby położyć ją na stole.</translation>
    </message>
    <message>
        <source>Two ranges of the per-layer setting &quot;%1&quot; share a layer. Please correct them before slicing.</source>
        <translation>Dwa zakresy ustawienia warstwowego „%1” obejmują tę samą warstwę. Popraw je przed cięciem.</translation>
    </message>
    <message>
        <source>Some of the file could not be read and was left out: %1 faces whose points are not numbers or lie out of range, and %2 lines that could not be read.</source>
        <translation>Części pliku nie udało się odczytać, więc została pominięta. Liczba ścian, których punkty nie są liczbami lub wykraczają poza zakres: %1. Liczba nieczytelnych wierszy: %2.</translation>
    </message>
    <message>
        <source>Built-in slicing profiles could not be loaded; the slicing dialogs offer only those that could:</source>
        <translation>Nie udało się wczytać wbudowanych profili cięcia; okna cięcia oferują tylko te, które udało się wczytać:</translation>
    </message>
    <message>
        <source>Disconnecting, please wait...</source>
        <translation>Trwa rozłączanie, proszę czekać...</translation>
    </message>
    <message>
        <source>Connecting, please wait...</source>
        <translation>Trwa łączenie, proszę czekać...</translation>
    </message>
    <message>
        <source>Closing, please wait...</source>
        <translation>Trwa zamykanie, proszę czekać...</translation>
    </message>
    <message>
        <source>The work has not ended yet. Please try again in a moment.</source>
        <translation>Praca jeszcze się nie zakończyła. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>%1 was not saved: its folder does not allow new files, and a file is never written over in place, where a failed save would lose it. Please save to another folder.</source>
        <translation>Nie zapisano %1: folder nie pozwala na tworzenie nowych plików, a plik nigdy nie jest nadpisywany bezpośrednio, ponieważ nieudany zapis spowodowałby jego utratę. Zapisz go w innym folderze.</translation>
    </message>
    <message>
        <source>The slicing engine does not honour these settings; the job was sliced without them:
%1</source>
        <translation>Silnik cięcia nie uwzględnia tych ustawień; zadanie zostało pocięte bez nich:
%1</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the file %1 cannot be written. The changes you make hold only until the program is closed.</source>
        <translation>Nie udało się zapisać ustawień: brak możliwości zapisu pliku %1. Wprowadzone zmiany będą obowiązywać tylko do zamknięcia programu.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends before its last face, and %1 faces are missing from the model.</source>
        <translation>Plik jest niekompletny: urywa się przed ostatnią ścianą. Liczba ścian brakujących w modelu: %1.</translation>
    </message>
    <message>
        <source>The Wiping Tower stands on a model or its supports and would be printed through it. Do you want to continue slicing?</source>
        <translation>Wieża czyszcząca stoi na modelu lub jego podporach i zostałaby wydrukowana przez niego. Czy kontynuować cięcie?</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>Nie udało się odczytać obrazu.</translation>
    </message>
    <message>
        <source>A size of the chosen shape is zero, negative or not a number. Enter sizes greater than zero.</source>
        <translation>Jeden z wymiarów wybranego kształtu jest zerowy, ujemny lub nie jest liczbą. Wprowadź wymiary większe od zera.</translation>
    </message>
    <message>
        <source>The model is too small to carry the picture: make its width and depth larger.</source>
        <translation>Model jest za mały, aby zmieścić obraz: zwiększ jego szerokość i głębokość.</translation>
    </message>
    <message>
        <source>The model is too low to carry the picture: make its height larger.</source>
        <translation>Model jest za niski, aby zmieścić obraz: zwiększ jego wysokość.</translation>
    </message>
    <message>
        <source>The shape is too narrow to carry the picture around it: make its diameter larger.</source>
        <translation>Kształt jest za wąski, aby owinąć go obrazem: zwiększ jego średnicę.</translation>
    </message>
    <message>
        <source>The shape is too large: the picture around it would need more faces than one model can hold. Make its diameter smaller.</source>
        <translation>Kształt jest za duży: obraz wokół niego wymagałby więcej ścianek, niż może pomieścić jeden model. Zmniejsz jego średnicę.</translation>
    </message>
    <message>
        <source>The solid end is as thick as the whole height: make the solid thickness smaller or the height larger.</source>
        <translation>Pełny koniec jest tak gruby jak cała wysokość: zmniejsz grubość pełnej części lub zwiększ wysokość.</translation>
    </message>
    <message>
        <source>The wall is as thick as the radius: make the base thickness smaller or the diameter larger.</source>
        <translation>Ścianka jest tak gruba jak promień: zmniejsz grubość podstawy lub zwiększ średnicę.</translation>
    </message>
    <message>
        <source>%1 part(s) could not be repaired and were kept as they were.</source>
        <translation>Liczba części, których nie udało się naprawić i które pozostawiono bez zmian: %1.</translation>
    </message>
    <message>
        <source>The model has been repaired as far as possible, but it still has defects.</source>
        <translation>Model został naprawiony w miarę możliwości, ale nadal zawiera wady.</translation>
    </message>
    <message>
        <source>There is no free space left on the platform for the cut parts, so they stay where the model was.</source>
        <translation>Na stole nie ma już wolnego miejsca na przecięte części, dlatego pozostają w miejscu modelu.</translation>
    </message>
    <message>
        <source>Save changes to the slicing profile &quot;%1&quot;?</source>
        <translation>Czy zapisać zmiany w profilu cięcia „%1”?</translation>
    </message>
    <message>
        <source>Defective model: %1</source>
        <translation>Wadliwy model: %1</translation>
    </message>
    <message>
        <source>Some of the file could not be read and was left out: %1 faces whose points are not numbers or lie out of range.</source>
        <translation>Części pliku nie udało się odczytać, więc została pominięta. Liczba ścian, których punkty nie są liczbami lub wykraczają poza zakres: %1.</translation>
    </message>
    <message>
        <source>Some of the file could not be read and was left out: %1 lines that could not be read.</source>
        <translation>Części pliku nie udało się odczytać, więc została pominięta. Liczba nieczytelnych wierszy: %1.</translation>
    </message>
    <message>
        <source>The slicer cannot slice these models: they reach beyond what the machine can print.</source>
        <translation>Tych modeli nie można pociąć: wykraczają poza obszar, który maszyna może wydrukować.</translation>
    </message>
    <message>
        <source>%1: %2 to %3 mm, beyond the plate&apos;s %4 to %5 mm</source>
        <translation>%1: od %2 do %3 mm, poza stołem sięgającym od %4 do %5 mm</translation>
    </message>
    <message>
        <source>Height: %1 mm, above the machine&apos;s %2 mm</source>
        <translation>Wysokość: %1 mm, powyżej %2 mm maszyny</translation>
    </message>
    <message>
        <source>Height: %1 mm, below the middle of the first layer at %2 mm</source>
        <translation>Wysokość: %1 mm, poniżej środka pierwszej warstwy na %2 mm</translation>
    </message>
    <message>
        <source>No update service is configured, so there is nowhere to look for a newer version.</source>
        <translation>Nie skonfigurowano usługi aktualizacji, więc nie ma gdzie szukać nowszej wersji.</translation>
    </message>
    <message>
        <source>No files are stored on the printer.</source>
        <translation>Na drukarce nie ma zapisanych plików.</translation>
    </message>
    <message>
        <source>Do you want to pause printing?</source>
        <translation>Czy wstrzymać drukowanie?</translation>
    </message>
    <message>
        <source>Nothing is printed between %1 and %2 mm; the parts above would print in the air.</source>
        <translation>Między %1 a %2 mm nic nie jest drukowane; części powyżej byłyby drukowane w powietrzu.</translation>
    </message>
    <message>
        <source>The job has only %1 layers, so the print does not pause at these pause layers: %2</source>
        <translation>Zadanie ma tylko %1 warstw, więc wydruk nie zatrzyma się na tych warstwach pauzy: %2</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Przyczyna: %1</translation>
    </message>
    <message>
        <source>Another machine model</source>
        <translation>Inny model maszyny</translation>
    </message>
    <message>
        <source>Out of space</source>
        <translation>Brak miejsca</translation>
    </message>
    <message>
        <source>Upload stopped</source>
        <translation>Przesyłanie zatrzymane</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Utracono połączenie</translation>
    </message>
    <message>
        <source>Waiting to send</source>
        <translation>Oczekuje na wysłanie</translation>
    </message>
    <message>
        <source>The job did not reach these printers:</source>
        <translation>Zadanie nie dotarło do tych drukarek:</translation>
    </message>
    <message>
        <source>Tick the printers that are to get the job.</source>
        <translation>Zaznacz drukarki, które mają otrzymać zadanie.</translation>
    </message>
    <message>
        <source>None of the ticked printers is idle; a job goes to idle printers only.</source>
        <translation>Żadna z zaznaczonych drukarek nie jest bezczynna; zadanie trafia tylko do bezczynnych drukarek.</translation>
    </message>
    <message>
        <source>There is no job a printer can take.</source>
        <translation>Brak zadania, które drukarka mogłaby przyjąć.</translation>
    </message>
    <message>
        <source>The wiping tower cannot stand here: its base would reach beyond the platform. Click further inside the platform.</source>
        <translation>Wieża czyszcząca nie może stać w tym miejscu: jej podstawa wystawałaby poza platformę. Kliknij bliżej środka platformy.</translation>
    </message>
    <message>
        <source>The wiping tower cannot stand here: it would stand on a model or its supports. Click on free platform space.</source>
        <translation>Wieża czyszcząca nie może stać w tym miejscu: stałaby na modelu lub jego podporach. Kliknij wolne miejsce na platformie.</translation>
    </message>
    <message>
        <source>Copies that found no free space on the platform: %1 of %2. They stand beside the platform.</source>
        <translation>Kopie, dla których zabrakło wolnego miejsca na platformie: %1 z %2. Stoją obok platformy.</translation>
    </message>
    <message>
        <source>Models that did not fit on the platform: %1 of %2. They reach beyond it.</source>
        <translation>Modele, które nie zmieściły się na platformie: %1 z %2. Wystają poza platformę.</translation>
    </message>
    <message>
        <source>The cut plane does not cross the selected models, so there is nothing to cut. Move the plane into the models.</source>
        <translation>Płaszczyzna cięcia nie przecina zaznaczonych modeli, więc nie ma czego ciąć. Przesuń płaszczyznę w obręb modeli.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Folder %1 nie istnieje.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>Nazwa pliku jest za długa.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 jest folderem.</translation>
    </message>
    <message>
        <source>%1 cannot be written to.</source>
        <translation>Nie można zapisać do %1.</translation>
    </message>
    <message>
        <source>A mail address holds a line break or an angle bracket.</source>
        <translation>Adres e-mail zawiera znak nowego wiersza lub nawias ostry.</translation>
    </message>
    <message>
        <source>No mail server is configured: %1 is a placeholder.</source>
        <translation>Nie skonfigurowano serwera poczty: %1 to tylko symbol zastępczy.</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate cannot be trusted.</source>
        <translation>Certyfikat serwera poczty nie jest zaufany.</translation>
    </message>
    <message>
        <source>The mail server refused the request (reply %1).</source>
        <translation>Serwer poczty odrzucił żądanie (odpowiedź %1).</translation>
    </message>
    <message>
        <source>The mail server&apos;s answer could not be understood.</source>
        <translation>Nie można zrozumieć odpowiedzi serwera poczty.</translation>
    </message>
    <message>
        <source>The mail server offers no encryption, so the password was not sent.</source>
        <translation>Serwer poczty nie oferuje szyfrowania, dlatego hasło nie zostało wysłane.</translation>
    </message>
    <message>
        <source>The mail server could not be reached within %1 ms.</source>
        <translation>Nie udało się połączyć z serwerem poczty w ciągu %1 ms.</translation>
    </message>
    <message>
        <source>The mail server did not answer within %1 ms.</source>
        <translation>Serwer poczty nie odpowiedział w ciągu %1 ms.</translation>
    </message>
    <message>
        <source>Sending the message to the mail server timed out after %1 ms.</source>
        <translation>Przekroczono limit czasu %1 ms podczas wysyłania wiadomości do serwera poczty.</translation>
    </message>
    <message>
        <source>The mail server refused the connection.</source>
        <translation>Serwer poczty odrzucił połączenie.</translation>
    </message>
    <message>
        <source>The mail server&apos;s address could not be found.</source>
        <translation>Nie znaleziono adresu serwera poczty.</translation>
    </message>
    <message>
        <source>The mail server closed the connection.</source>
        <translation>Serwer poczty zamknął połączenie.</translation>
    </message>
    <message>
        <source>The connection to the mail server failed.</source>
        <translation>Połączenie z serwerem poczty nie powiodło się.</translation>
    </message>
    <message>
        <source>The attached file %1 could not be read.</source>
        <translation>Nie można odczytać załączonego pliku %1.</translation>
    </message>
    <message>
        <source>Only values from %1 to %2 are possible; %3 is used.</source>
        <translation>Możliwe są tylko wartości od %1 do %2; użyto %3.</translation>
    </message>
    <message>
        <source>Not a number: enter a value from %1 to %2.</source>
        <translation>To nie jest liczba: wprowadź wartość od %1 do %2.</translation>
    </message>
    <message>
        <source>Nothing of %3 is printed between %1 and %2 mm; the parts above would print in the air.</source>
        <translation>Z %3 między %1 a %2 mm nic nie jest drukowane; części powyżej byłyby drukowane w powietrzu.</translation>
    </message>
    <message>
        <source>Nothing is printed between %1 and %2 mm; the parts above stand on supports there, apart from the parts below.</source>
        <translation>Między %1 a %2 mm nic nie jest drukowane; części powyżej stoją tam na podporach, oddzielone od części poniżej.</translation>
    </message>
    <message>
        <source>Nothing of %3 is printed between %1 and %2 mm; the parts above stand on supports there, apart from the parts below.</source>
        <translation>Z %3 między %1 a %2 mm nic nie jest drukowane; części powyżej stoją tam na podporach, oddzielone od części poniżej.</translation>
    </message>
    <message>
        <source>Rounded to %1, the nearest value this field can hold.</source>
        <translation>Zaokrąglono do %1, najbliższej wartości, jaką może przyjąć to pole.</translation>
    </message>
    <message>
        <source>%1 is not a valid network address.</source>
        <translation>%1 nie jest prawidłowym adresem sieciowym.</translation>
    </message>
    <message>
        <source>%1 refused the connection: no printer accepts connections at this port.</source>
        <translation>%1 odrzucił połączenie: żadna drukarka nie przyjmuje połączeń na tym porcie.</translation>
    </message>
    <message>
        <source>%1 did not answer. Check the address and that the printer is switched on and in this network.</source>
        <translation>%1 nie odpowiedział. Sprawdź adres oraz czy drukarka jest włączona i w tej sieci.</translation>
    </message>
    <message>
        <source>%1 accepted the connection but did not answer as a printer: check the port.</source>
        <translation>%1 przyjął połączenie, ale nie odpowiedział jak drukarka: sprawdź port.</translation>
    </message>
    <message>
        <source>File unreadable</source>
        <translation>Nie można odczytać pliku</translation>
    </message>
    <message>
        <source>The print file %1 could not be read: %2</source>
        <translation>Nie można odczytać pliku wydruku %1: %2</translation>
    </message>
    <message>
        <source>The slicer cannot slice this print: it reaches beyond what the machine can print.</source>
        <translation>Tego wydruku nie można pociąć: wykracza poza obszar, który maszyna może wydrukować.</translation>
    </message>
    <message>
        <source>The wiping tower reaches beyond the plate.</source>
        <translation>Wieża czyszcząca wystaje poza stół.</translation>
    </message>
    <message>
        <source>The raft around the wiping tower reaches beyond the plate.</source>
        <translation>Tratwa wokół wieży czyszczącej wystaje poza stół.</translation>
    </message>
    <message>
        <source>The brim around the wiping tower reaches beyond the plate.</source>
        <translation>Obrzeże wokół wieży czyszczącej wystaje poza stół.</translation>
    </message>
    <message>
        <source>The skirt around the wiping tower reaches beyond the plate.</source>
        <translation>Obwódka wokół wieży czyszczącej wystaje poza stół.</translation>
    </message>
    <message>
        <source>Beside the plate: %1</source>
        <translation>Poza stołem: %1</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Modele</translation>
    </message>
    <message>
        <source>Skirt or Brim</source>
        <translation>Obwódka lub obrzeże</translation>
    </message>
    <message>
        <source>The wiping tower cannot stand here: the raft, brim or skirt the slice lays around it would reach beyond the platform. Click further inside the platform.</source>
        <translation>Wieża czyszcząca nie może stać w tym miejscu: tratwa, obrzeże lub obwódka, które cięcie układa wokół niej, wystawałyby poza platformę. Kliknij bliżej środka platformy.</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>The picture has too few pixels for this shape: it is %1 x %2 pixels. Use a larger picture.</source>
        <translation>Obraz ma za mało pikseli dla tego kształtu: ma %1 x %2 pikseli. Użyj większego obrazu.</translation>
    </message>
    <message>
        <source>The web page %1 could not be opened: no web browser could be started.</source>
        <translation>Nie można otworzyć strony internetowej %1: nie udało się uruchomić żadnej przeglądarki internetowej.</translation>
    </message>
    <message>
        <source>Stopped reading</source>
        <translation>Przestała czytać</translation>
    </message>
    <message>
        <source>The printer took nothing for %1 s.</source>
        <translation>Drukarka nie przyjęła niczego przez %1 s.</translation>
    </message>
    <message>
        <source>it kept changing while it was copied</source>
        <translation>zmieniał się nieustannie podczas kopiowania</translation>
    </message>
    <message>
        <source>(the part at X %1 to %2 mm, Y %3 to %4 mm)</source>
        <translation>(część w X od %1 do %2 mm, Y od %3 do %4 mm)</translation>
    </message>
    <message>
        <source>Between %1 and %2 mm the parts above stand on supports alone.</source>
        <translation>Między %1 a %2 mm części powyżej stoją wyłącznie na podporach.</translation>
    </message>
    <message>
        <source>Nothing of %3 is printed between %1 and %2 mm; the parts above stand on supports alone.</source>
        <translation>Z %3 między %1 a %2 mm nic nie jest drukowane; części powyżej stoją wyłącznie na podporach.</translation>
    </message>
    <message>
        <source>The purge line at Y %1 mm, from X %2 to %3 mm, runs under what the first layer prints, and would along the other edge of the plate too: the first layer prints over it. Move the models away from the front or back edge of the plate.</source>
        <translation>Linia czyszcząca przy Y %1 mm, od X %2 do %3 mm, biegnie pod tym, co drukuje pierwsza warstwa, i tak samo byłoby wzdłuż drugiej krawędzi platformy: pierwsza warstwa zostanie nadrukowana na niej. Odsuń modele od przedniej lub tylnej krawędzi platformy.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was given up: a model it was chosen for is no longer on the platform.</source>
        <translation>Nie wykonano „%1”: model, dla którego wybrano polecenie, nie znajduje się już na platformie.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was given up: a model it was chosen for was changed meanwhile.</source>
        <translation>Nie wykonano „%1”: model, dla którego wybrano polecenie, został w międzyczasie zmieniony.</translation>
    </message>
    <message>
        <source>%1 cannot be found: it was moved or deleted since it was last opened.</source>
        <translation>Nie znaleziono %1: plik został przeniesiony lub usunięty od ostatniego otwarcia.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was given up: the platform was changed meanwhile.</source>
        <translation>Nie wykonano „%1”: platforma została w międzyczasie zmieniona.</translation>
    </message>
</context>
<context>
    <name>extruder</name>
    <message>
        <source>Right Cooling Temperature</source>
        <translation>Temperatura chłodzenia (prawy)</translation>
    </message>
    <message>
        <source>Left Cooling Temperature</source>
        <translation>Temperatura chłodzenia (lewy)</translation>
    </message>
</context>
<context>
    <name>material</name>
    <message>
        <source>Custom Material</source>
        <translation>Materiał własny</translation>
    </message>
    <message>
        <source>Conductive PLA</source>
        <translation>PLA przewodzący</translation>
    </message>
    <message>
        <source>Flexible Filament</source>
        <translation>Filament elastyczny</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Drewno</translation>
    </message>
</context>
<context>
    <name>motor</name>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłącz</translation>
    </message>
</context>
<context>
    <name>quality</name>
    <message>
        <source>Standard</source>
        <translation>Standardowa</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Dokładna</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Szybka</translation>
    </message>
</context>
<context>
    <name>raft</name>
    <message>
        <source>Margin</source>
        <translation>Margines</translation>
    </message>
</context>
<context>
    <name>roll</name>
    <message>
        <source>Forward</source>
        <translation>Do przodu</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Do tyłu</translation>
    </message>
</context>
<context>
    <name>temp</name>
    <message>
        <source>Extruder Current</source>
        <translation>Ekstruder: bieżąca</translation>
    </message>
    <message>
        <source>Extruder Target</source>
        <translation>Ekstruder: zadana</translation>
    </message>
    <message>
        <source>Right Current</source>
        <translation>Prawy: bieżąca</translation>
    </message>
    <message>
        <source>Right Target</source>
        <translation>Prawy: zadana</translation>
    </message>
    <message>
        <source>Left Current</source>
        <translation>Lewy: bieżąca</translation>
    </message>
    <message>
        <source>Left Target</source>
        <translation>Lewy: zadana</translation>
    </message>
    <message>
        <source>Platform Current</source>
        <translation>Stół: bieżąca</translation>
    </message>
    <message>
        <source>Platform Target</source>
        <translation>Stół: zadana</translation>
    </message>
</context>
<context>
    <name>tip</name>
    <message>
        <source>Extruder&apos;s temperature during printing.</source>
        <translation>Temperatura ekstrudera podczas druku.</translation>
    </message>
    <message>
        <source>Appropriate temperature of build plate can improve adhesion and help
large models avoid warping.</source>
        <translation>Odpowiednia temperatura stołu poprawia przyczepność i pomaga
uniknąć odkształceń dużych modeli.</translation>
    </message>
    <message>
        <source>The setting time for maintaining heat balance before starting printing,
when set to 0, the printer starts printing immediately when the get the
purpose tempurature.</source>
        <translation>Czas utrzymywania równowagi cieplnej przed rozpoczęciem druku;
przy wartości 0 drukarka zaczyna drukować od razu po osiągnięciu
zadanej temperatury.</translation>
    </message>
    <message>
        <source>Set printing temperature according to different layers for better quality.</source>
        <translation>Ustawia temperaturę druku zależnie od warstwy, dla lepszej jakości.</translation>
    </message>
    <message>
        <source>Select modules needed to control temperature when added, it will get work
during printing.</source>
        <translation>Wybierz moduły, których temperatura ma być sterowana; po dodaniu
działają podczas druku.</translation>
    </message>
    <message>
        <source>Include selected temperature control start layer.</source>
        <translation>Obejmuje wybraną warstwę początkową sterowania temperaturą.</translation>
    </message>
    <message>
        <source>Include selected temperature control end layer.</source>
        <translation>Obejmuje wybraną warstwę końcową sterowania temperaturą.</translation>
    </message>
    <message>
        <source>Thickness of each layer. The less thickness of layers, the more time
will be used and the better model will be printed.</source>
        <translation>Grubość każdej warstwy. Im cieńsze warstwy, tym dłużej
trwa druk i tym lepiej wychodzi model.</translation>
    </message>
    <message>
        <source>When printed with thinner layers, comparative thicker bottom layer
could improve adhesion and tolerance for non-perfect build plates.</source>
        <translation>Przy druku cienkimi warstwami nieco grubsza pierwsza warstwa
poprawia przyczepność i tolerancję nierównego stołu.</translation>
    </message>
    <message>
        <source>Base speed at which extruder moves during extrusion, which is the base
value of subsequent speeds counting.</source>
        <translation>Bazowa prędkość ruchu ekstrudera podczas ekstruzji; od tej wartości
liczone są pozostałe prędkości.</translation>
    </message>
    <message>
        <source>Speed at which extruder moves when not extruding filament.</source>
        <translation>Prędkość ruchu ekstrudera, gdy nie wytłacza filamentu.</translation>
    </message>
    <message>
        <source>The minimum movement speed during extrusion.</source>
        <translation>Minimalna prędkość ruchu podczas ekstruzji.</translation>
    </message>
    <message>
        <source>To limit the print speed of first layer, which will help with adhesion.
When enabling Raft, this limit will not apply.</source>
        <translation>Ogranicza prędkość druku pierwszej warstwy, co pomaga w przyczepności.
Przy włączonej tratwie to ograniczenie nie obowiązuje.</translation>
    </message>
    <message>
        <source>To limit the travel speed of first layer, which will help with adhesion.
When enabling Raft, this limit will not apply.</source>
        <translation>Ogranicza prędkość ruchu jałowego na pierwszej warstwie, co pomaga w przyczepności.
Przy włączonej tratwie to ograniczenie nie obowiązuje.</translation>
    </message>
    <message>
        <source>Slow down first few layers settings, improve successful rate; If you set
the option to 3 layers, 3 0mm/s, the speed at the layer 2 to layer 4 will
be 30mm/s The first layer is not controlled by the command; When
setting to 0, the command would not take effect.</source>
        <translation>Spowalnia kilka pierwszych warstw, by zwiększyć skuteczność druku. Gdy ustawisz
3 warstwy i 30mm/s, prędkość od warstwy 2 do warstwy 4
wyniesie 30mm/s. Pierwsza warstwa nie podlega temu ustawieniu. Przy
wartości 0 ustawienie nie działa.</translation>
    </message>
    <message>
        <source>When enabling &quot;Slow down for overhangs&quot;, extrusion lines of the wall 
will be divided into several groups according to different overhang degrees. 
And lines with different overhang degrees will be mapped to different printing speeds.</source>
        <translation>Po włączeniu „Spowolnienia na nawisach” linie ekstruzji obrysu 
są dzielone na kilka grup według stopnia nawisu. 
Każdy stopień nawisu otrzymuje własną prędkość druku.</translation>
    </message>
    <message>
        <source>Length of filament to be pulled back into nozzle before extruder
traveling or changing, which help prevent from stringing and oozing.</source>
        <translation>Długość filamentu wycofywanego do dyszy przed ruchem jałowym lub
zmianą ekstrudera; pomaga zapobiegać nitkowaniu i wyciekom.</translation>
    </message>
    <message>
        <source>Used to reduce retraction, but stringing appears easily on top solid layer.
Choose &quot;No&quot; to avoid the issue.</source>
        <translation>Ogranicza liczbę retrakcji, ale na górnej pełnej warstwie łatwo pojawiają się nitki.
Wybierz „Nie”, aby tego uniknąć.</translation>
    </message>
    <message>
        <source>Number of paths superimposed for building the shell, more paths make thicker shell.</source>
        <translation>Liczba nakładających się ścieżek tworzących obrys; więcej ścieżek daje grubszy obrys.</translation>
    </message>
    <message>
        <source>The maximum allowed overlap for perimeters inside a thin wall.</source>
        <translation>Maksymalne dopuszczalne nakładanie się obrysów w cienkiej ściance.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing outer-most perimeter.</source>
        <translation>Procent bazowej prędkości druku dla najbardziej zewnętrznego obrysu.</translation>
    </message>
    <message>
        <source>To limit the print speed of outer-most perimeter.</source>
        <translation>Ogranicza prędkość druku najbardziej zewnętrznego obrysu.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing inner perimeters
which is visible when print done.</source>
        <translation>Procent bazowej prędkości druku dla obrysów wewnętrznych,
które po zakończeniu druku są widoczne.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing inner perimeters
which is invisible when print done.</source>
        <translation>Procent bazowej prędkości druku dla obrysów wewnętrznych,
które po zakończeniu druku są niewidoczne.</translation>
    </message>
    <message>
        <source>Determines the rule of selecting layer start points.</source>
        <translation>Określa zasadę wyboru punktów początkowych warstw.</translation>
    </message>
    <message>
        <source>All layer start points are aligned as close as possible to specified XY location.</source>
        <translation>Punkty początkowe wszystkich warstw są ustawiane jak najbliżej wskazanego położenia XY.</translation>
    </message>
    <message>
        <source>Priority use &quot;inner recess point&quot; as the start point, or use
&quot;closest to specific location&quot; as the start point.</source>
        <translation>Jako punkt początkowy używany jest przede wszystkim „wewnętrzny punkt wklęsły”, a w razie jego braku
punkt „najbliżej wskazanego miejsca”.</translation>
    </message>
    <message>
        <source>Layer start points are randomly distributed all over the model.</source>
        <translation>Punkty początkowe warstw są rozmieszczane losowo na całym modelu.</translation>
    </message>
    <message>
        <source>X-coordinate where all layer start points are aligned.</source>
        <translation>Współrzędna X, do której wyrównywane są punkty początkowe wszystkich warstw.</translation>
    </message>
    <message>
        <source>Y-coordinate where all layer start points are aligned.</source>
        <translation>Współrzędna Y, do której wyrównywane są punkty początkowe wszystkich warstw.</translation>
    </message>
    <message>
        <source>Allow to adjust start points location when needed, which select
a location as start point except &quot;closest to specific location&quot;.
Suggest to select &quot;No&quot; when printing upright reliefs.</source>
        <translation>Pozwala w razie potrzeby zmienić położenie punktów początkowych, wybierając
punkt początkowy inny niż „najbliżej wskazanego miejsca”.
Przy druku pionowych reliefów zaleca się wybrać „Nie”.</translation>
    </message>
    <message>
        <source>Number of solid layers on the upper surface of model.</source>
        <translation>Liczba pełnych warstw na górnej powierzchni modelu.</translation>
    </message>
    <message>
        <source>Number of solid layers on the under surface of model.</source>
        <translation>Liczba pełnych warstw na dolnej powierzchni modelu.</translation>
    </message>
    <message>
        <source>Determines the interior solidity of the model.</source>
        <translation>Określa, jak pełne jest wnętrze modelu.</translation>
    </message>
    <message>
        <source>Determines the infill pattern for the interior of model. Hexagon infill is with the
highest strength while line infill is with the shortest print time. Triangle infill takes
slightly more time than line infill, but with more cohesiveness between layers.</source>
        <translation>Określa wzór wypełnienia wnętrza modelu. Wypełnienie sześciokątne daje
największą wytrzymałość, a liniowe najkrótszy czas druku. Trójkątne trwa
nieco dłużej niż liniowe, ale lepiej łączy warstwy ze sobą.</translation>
    </message>
    <message>
        <source>
3D Infill is a 3D spiral infill shape, generally used when infilling density is lower,
and it is recommended to turn off combined infill function.</source>
        <translation>
Wypełnienie 3D to przestrzenne wypełnienie spiralne, zwykle stosowane przy małej gęstości;
zaleca się wyłączenie funkcji łączenia wypełnienia.</translation>
    </message>
    <message>
        <source>The infill path direction of first layer (each triangle infill layer
has same path direction).</source>
        <translation>Kierunek ścieżek wypełnienia pierwszej warstwy (wszystkie warstwy
wypełnienia trójkątnego mają ten sam kierunek).</translation>
    </message>
    <message>
        <source>The angle between two adjacent infill layers path.</source>
        <translation>Kąt między ścieżkami wypełnienia dwóch sąsiednich warstw.</translation>
    </message>
    <message>
        <source>Percentage of extrusion width that will overlap between infill and perimeters.</source>
        <translation>Procent szerokości ekstruzji, o jaki wypełnienie nakłada się na obrysy.</translation>
    </message>
    <message>
        <source>It can be used to print the single layer model without seams. Under this circumstance,
the number of perimeter shells is constant to be 1, the density of infill is constant to be
0, and the number of top solid layers is default to be 0.</source>
        <translation>Służy do druku modeli o pojedynczej ściance bez szwów. W tym trybie
liczba obrysów jest stała i wynosi 1, gęstość wypełnienia jest stała i wynosi
0, a liczba pełnych warstw górnych domyślnie wynosi 0.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing top and bottom solid infill.</source>
        <translation>Procent bazowej prędkości druku dla górnego i dolnego pełnego wypełnienia.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing interior infill.</source>
        <translation>Procent bazowej prędkości druku dla wypełnienia wewnętrznego.</translation>
    </message>
    <message>
        <source>This option allows to combine the overlapped infill to speed up printing.
After combined, infill will be thicker while the thickness of perimeter keeps
unchanged. And the combined layer height of Solid Infill is suggested not
more than 0.2mm.</source>
        <translation>Ta opcja łączy nakładające się warstwy wypełnienia, aby przyspieszyć druk.
Po połączeniu wypełnienie jest grubsze, a grubość obrysów się nie
zmienia. Zaleca się, aby łączna wysokość warstw pełnego wypełnienia nie przekraczała
0,2mm.</translation>
    </message>
    <message>
        <source>This option allows to combine the overlapped infill to speed up printing.
After combined, infill will be thicker while the thickness of perimeter keeps
unchanged. And the combined layer height of Sparse Infill is suggested not
more than 0.36mm.</source>
        <translation>Ta opcja łączy nakładające się warstwy wypełnienia, aby przyspieszyć druk.
Po połączeniu wypełnienie jest grubsze, a grubość obrysów się nie
zmienia. Zaleca się, aby łączna wysokość warstw rzadkiego wypełnienia nie przekraczała
0,36mm.</translation>
    </message>
    <message>
        <source>When printing area of an layer is smaller than the threshold area, Quovin 3D Slicer
will not do the combined infilling in this layer, to increase the printing time of
this layer and make sure filament has cooled down before printing next layer.</source>
        <translation>Gdy powierzchnia druku warstwy jest mniejsza niż ten próg, Quovin 3D Slicer
nie łączy wypełnienia na tej warstwie, aby wydłużyć czas jej druku i
zapewnić ostygnięcie filamentu przed drukiem następnej warstwy.</translation>
    </message>
    <message>
        <source>At regular intervals layer, force several solid layers to make model more
solid. 0 means not activated.</source>
        <translation>W regularnych odstępach warstw wymusza kilka pełnych warstw, aby model był
mocniejszy. 0 oznacza wyłączenie.</translation>
    </message>
    <message>
        <source>The number of solid layers force added.</source>
        <translation>Liczba wymuszanych pełnych warstw.</translation>
    </message>
    <message>
        <source>Add adding infill layer control command, which is helpful for strengthening
intensity of materials partly according to the need of model design. Infill flowrate
control has specific setted flowrate from start layer to end layer.</source>
        <translation>Dodaje sterowanie wypełnieniem według warstw, przydatne do miejscowego
wzmocnienia materiału zgodnie z potrzebami projektu modelu. Sterowanie stosuje
ustawiony przepływ wypełnienia od warstwy początkowej do końcowej.</translation>
    </message>
    <message>
        <source>Increase the infill density for model reinforcement when the area or width
is smaller than the set value.</source>
        <translation>Zwiększa gęstość wypełnienia, aby wzmocnić model tam, gdzie powierzchnia lub szerokość
jest mniejsza od ustawionej wartości.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing linear supports.</source>
        <translation>Procent bazowej prędkości druku dla podpór liniowych.</translation>
    </message>
    <message>
        <source>Determines the minimum horizontal space between model and supports,
which makes supports easier to be removed.</source>
        <translation>Określa minimalny odstęp poziomy między modelem a podporami,
dzięki któremu podpory łatwiej usunąć.</translation>
    </message>
    <message>
        <source>Determines the vertical space between model and supports, which makes
supports easier to be removed.</source>
        <translation>Określa odstęp pionowy między modelem a podporami, dzięki któremu
podpory łatwiej usunąć.</translation>
    </message>
    <message>
        <source>Determines the vertical space between Raft and supports, which makes
supports easier to remove.</source>
        <translation>Określa odstęp pionowy między tratwą a podporami, dzięki któremu
podpory łatwiej usunąć.</translation>
    </message>
    <message>
        <source>Set path shape of linear support, polyline-shaped path is more beneficial for
support removal while grid-shaped path support structure is more stable.</source>
        <translation>Ustawia kształt ścieżek podpory liniowej: łamana ułatwia
usuwanie podpór, a siatka daje stabilniejszą strukturę.</translation>
    </message>
    <message>
        <source>Set support path density, the larger path density makes more stable
support, but longer printing time and more filament consumption as well.</source>
        <translation>Ustawia gęstość ścieżek podpory: większa gęstość daje stabilniejszą
podporę, ale też dłuższy druk i większe zużycie filamentu.</translation>
    </message>
    <message>
        <source>Determines the space between adjacent support paths. Smaller space give finer
surface supported, but take more time to print and against to supports removing.</source>
        <translation>Określa odstęp między sąsiednimi ścieżkami podpory. Mniejszy odstęp daje
gładszą podpartą powierzchnię, ale wydłuża druk i utrudnia usuwanie podpór.</translation>
    </message>
    <message>
        <source>The angle between support printing path and the first layer infill printing path.</source>
        <translation>Kąt między ścieżkami podpory a ścieżkami wypełnienia pierwszej warstwy.</translation>
    </message>
    <message>
        <source>Setting higher thickness to get the more solid support, while lower thickness
result in easy-remove support.</source>
        <translation>Większa grubość daje solidniejszą podporę, a mniejsza
podporę łatwą do usunięcia.</translation>
    </message>
    <message>
        <source>Solid top of linear supports will improve printing quality of interface between
model and supports, but makes supports harder to remove.</source>
        <translation>Pełna górna część podpór liniowych poprawia jakość styku
modelu z podporami, ale utrudnia usuwanie podpór.</translation>
    </message>
    <message>
        <source>Extend the supports horizontally to avoid the lack of supports at the edge of the model.</source>
        <translation>Rozszerza podpory poziomo, aby nie brakowało podparcia przy krawędzi modelu.</translation>
    </message>
    <message>
        <source>Print ountline of line support region or not? Print outline to aviod the problem
of incomplete region with line support, otherwise it is better to strip support.</source>
        <translation>Drukować obrys obszaru podpory liniowej? Obrys zapobiega niepełnym obszarom
podpory liniowej; bez niego podporę łatwiej oderwać.</translation>
    </message>
    <message>
        <source>The addition of a support base plate helps stabilize support printing.</source>
        <translation>Dodanie podstawy podpory pomaga ustabilizować druk podpór.</translation>
    </message>
    <message>
        <source>The greater the density of the bottom valve, the stronger and stronger it takes, the longer the printing time required.</source>
        <translation>Im większa gęstość podstawy, tym jest ona mocniejsza, ale tym dłuższy czas druku.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing treelike support.</source>
        <translation>Procent bazowej prędkości druku dla podpór drzewiastych.</translation>
    </message>
    <message>
        <source>Number of paths superimposed for building treelike support shell.
More paths will generate a thicker skin.</source>
        <translation>Liczba nakładających się ścieżek tworzących obrys podpory drzewiastej.
Więcej ścieżek daje grubszą powłokę.</translation>
    </message>
    <message>
        <source>Auto setup Z Hop parameters. Lift the extruder or lower the platform
when the extruder is traveling, to avoid the tree support from being
knocked down by the extruder.</source>
        <translation>Automatycznie ustawia podnoszenie Z. Podnosi ekstruder lub opuszcza stół
podczas ruchu jałowego ekstrudera, aby ekstruder nie przewrócił
podpór drzewiastych.</translation>
    </message>
    <message>
        <source>Creates a raft below the model which can help with adhesion and tolerance for non-perfect build plates.</source>
        <translation>Tworzy pod modelem tratwę, która poprawia przyczepność i tolerancję nierównego stołu.</translation>
    </message>
    <message>
        <source>Raft offset from the outline of the model&apos;s first layer.</source>
        <translation>Odsunięcie tratwy od obrysu pierwszej warstwy modelu.</translation>
    </message>
    <message>
        <source>Determines the vertical space between model and raft, which makes raft easier to be removed.</source>
        <translation>Określa odstęp pionowy między modelem a tratwą, dzięki któremu tratwę łatwiej usunąć.</translation>
    </message>
    <message>
        <source>Set the extrusion ratio for the first layer; the higher the extrusion ratio,
the better the first layer and the more difficult for the raft to be removed.</source>
        <translation>Ustawia współczynnik ekstruzji pierwszej warstwy; im jest wyższy,
tym lepsza pierwsza warstwa i tym trudniej usunąć tratwę.</translation>
    </message>
    <message>
        <source>Limits the print speed of the first layer above raft to make models stick to raft better.</source>
        <translation>Ogranicza prędkość druku pierwszej warstwy nad tratwą, aby modele lepiej do niej przylegały.</translation>
    </message>
    <message>
        <source>Higher bottom layer height will improve adhesion for non-perfect build plates.
When build plate temperature is high, the thicker raft also has better insulation.</source>
        <translation>Wyższa dolna warstwa poprawia przyczepność na nierównym stole.
Przy wysokiej temperaturze stołu grubsza tratwa lepiej też izoluje.</translation>
    </message>
    <message>
        <source>Wider bottom path width makes it easier to paste raft to the build plate,
but the wider path requires the lower printing speed.</source>
        <translation>Szersza dolna ścieżka ułatwia przyklejenie tratwy do stołu,
ale wymaga niższej prędkości druku.</translation>
    </message>
    <message>
        <source>The higher filling density, the more stable the raft will paste to build
plate, the longer printing time.</source>
        <translation>Im większa gęstość wypełnienia, tym stabilniej tratwa przylega do
stołu i tym dłuższy czas druku.</translation>
    </message>
    <message>
        <source>The higher layer height, the wider extrusion, the slower printing speed
should be chosen, or extruder will not be able to extrusion in time.</source>
        <translation>Im większa wysokość warstwy i szerokość ekstruzji, tym niższą prędkość
druku należy wybrać, inaczej ekstruder nie nadąży z wytłaczaniem.</translation>
    </message>
    <message>
        <source>The thickness of middle raft (transition layers).</source>
        <translation>Grubość środkowej części tratwy (warstwy przejściowe).</translation>
    </message>
    <message>
        <source>The layers of middle raft (transition layers).</source>
        <translation>Liczba warstw środkowej części tratwy (warstwy przejściowe).</translation>
    </message>
    <message>
        <source>The lower printing speed, the easier to paste transition layer on bottom layer,
the more printing time it will take.</source>
        <translation>Im niższa prędkość druku, tym łatwiej warstwa przejściowa przylega do warstwy dolnej,
ale tym dłużej trwa druk.</translation>
    </message>
    <message>
        <source>The thickness of raft top solid layers.</source>
        <translation>Grubość pełnych warstw górnej części tratwy.</translation>
    </message>
    <message>
        <source>The layers of top raft, when build plate temperature is higher than %1,
it is recommended to print more layers to improve the thermal insulation.</source>
        <translation>Liczba warstw górnej części tratwy; gdy temperatura stołu przekracza %1,
zaleca się drukować więcej warstw, by poprawić izolację cieplną.</translation>
    </message>
    <message>
        <source>The lower speed, the better surface finish the top raft will have, the
longer printing time.</source>
        <translation>Im niższa prędkość, tym lepsze wykończenie górnej powierzchni tratwy,
ale tym dłuższy czas druku.</translation>
    </message>
    <message>
        <source>Print an extra extrusion path before model printing for stable extrusion later.</source>
        <translation>Drukuje dodatkową ścieżkę ekstruzji przed modelem, by później ekstruzja była stabilna.</translation>
    </message>
    <message>
        <source>Determines the spacing between pre-extrusion path and the outline of the model&apos;s first layer.</source>
        <translation>Określa odstęp między ścieżką ekstruzji wstępnej a obrysem pierwszej warstwy modelu.</translation>
    </message>
    <message>
        <source>Determines the length of pre-extrusion path.</source>
        <translation>Określa długość ścieżki ekstruzji wstępnej.</translation>
    </message>
    <message>
        <source>Speed at which the filament is pre-extruded.</source>
        <translation>Prędkość wstępnego wytłaczania filamentu.</translation>
    </message>
    <message>
        <source>Creates a wall around the model to scrape oozing from the idle extruder.
It&apos;s suggested to enable in dual extrusion printing.</source>
        <translation>Tworzy wokół modelu ścianę, która zbiera wyciekający materiał z nieaktywnego ekstrudera.
Zaleca się ją włączać przy druku dwoma ekstruderami.</translation>
    </message>
    <message>
        <source>Number of paths superimposed for building wall. More paths will
generate a higher strength wall but take more print time.</source>
        <translation>Liczba nakładających się ścieżek tworzących ścianę. Więcej ścieżek
daje mocniejszą ścianę, ale wydłuża druk.</translation>
    </message>
    <message>
        <source>Determines the spacing between model and wall.</source>
        <translation>Określa odstęp między modelem a ścianą.</translation>
    </message>
    <message>
        <source>Speed at which the wall is printed.</source>
        <translation>Prędkość druku ściany.</translation>
    </message>
    <message>
        <source>Expand the outline of model&apos;s bottom layers to a Brim which helps
anchor the edges of the model to the plate to avoid warping.</source>
        <translation>Poszerza obrys dolnych warstw modelu o obrzeże, które pomaga
przytwierdzić krawędzie modelu do stołu i zapobiec odkształceniom.</translation>
    </message>
    <message>
        <source>The contact area between the model and the build plate. If the data
lower than this value, birm will be added automatically.</source>
        <translation>Powierzchnia styku modelu ze stołem. Jeśli jest
mniejsza od tej wartości, obrzeże zostanie dodane automatycznie.</translation>
    </message>
    <message>
        <source>The width of Brim, the wider brim is, the more stable it will be
the longer it will take.</source>
        <translation>Szerokość obrzeża: im szersze, tym stabilniejsze,
ale tym dłużej trwa druk.</translation>
    </message>
    <message>
        <source>A smaller gap can improve the connection strength while
a larger gap will make disassembling easier.</source>
        <translation>Mniejszy odstęp zwiększa wytrzymałość połączenia, a
większy odstęp ułatwia oddzielenie.</translation>
    </message>
    <message>
        <source>The more layer of Brim the better anchoring the edges of the model,
the harder to remove.</source>
        <translation>Im więcej warstw obrzeża, tym lepiej zakotwiczone są krawędzie modelu,
ale tym trudniej je usunąć.</translation>
    </message>
    <message>
        <source>Speed at which the Brim is printed.</source>
        <translation>Prędkość druku obrzeża.</translation>
    </message>
    <message>
        <source>The width of extrusion path. The default value is 0.4mm which equals the diameter of nozzle.</source>
        <translation>Szerokość ścieżki ekstruzji. Wartość domyślna to 0,4mm, czyli średnica dyszy.</translation>
    </message>
    <message>
        <source>Determines the extrusion path resolution when model is over-detailed. The bigger the value is,
the lower path coordinate resolution is. However, the extrusion precision will be higher.</source>
        <translation>Określa rozdzielczość ścieżek, gdy model ma nadmiar szczegółów. Im większa wartość,
tym mniejsza rozdzielczość współrzędnych ścieżki, ale tym większa precyzja ekstruzji.</translation>
    </message>
    <message>
        <source>Extrusion multiplier for all extrusion movements.</source>
        <translation>Mnożnik ekstruzji dla wszystkich ruchów z ekstruzją.</translation>
    </message>
    <message>
        <source>Extrusion multiplier for the first layer extrusion movement.</source>
        <translation>Mnożnik ekstruzji dla ruchów z ekstruzją na pierwszej warstwie.</translation>
    </message>
    <message>
        <source>Go over the top surface one additional time, but this time extruding very
little material. This is meant to melt the plastic on top further, creating a
smoother surface. The pressure is the nozzle chamber is kept high so that
the creases in the surface are filled with material.</source>
        <translation>Przechodzi jeszcze raz po górnej powierzchni, wytłaczając bardzo mało
materiału. Dodatkowo topi to plastik na wierzchu i daje
gładszą powierzchnię. Ciśnienie w komorze dyszy pozostaje wysokie, dzięki czemu
zagłębienia powierzchni wypełniają się materiałem.</translation>
    </message>
    <message>
        <source>Randomly jitter while printing the outer wall, so that the surface has a
rough and fuzzy look.</source>
        <translation>Losowo drga podczas druku zewnętrznego obrysu, aby powierzchnia miała
szorstki, rozmyty wygląd.</translation>
    </message>
    <message>
        <source>Jitter only the parts&apos; outlines ans not the parts&apos; holes.</source>
        <translation>Drga tylko na zewnętrznych konturach części, a nie w ich otworach.</translation>
    </message>
    <message>
        <source>The width within which to jitter, It&apos;s advised to keep this below the outer
wall width, since the inner walls are unaltered.</source>
        <translation>Szerokość, w jakiej zachodzą drgania. Zaleca się, by była mniejsza od szerokości
zewnętrznego obrysu, ponieważ obrysy wewnętrzne pozostają bez zmian.</translation>
    </message>
    <message>
        <source>The average distance between the random points introduced on each line segment.
Note that the original points of the polygon are discarded, so a high smoothness
results in a reduction of the resolution, This value must be higher than half the Fuzzy
Skin Thickness.</source>
        <translation>Średnia odległość między losowymi punktami dodawanymi na każdym odcinku.
Pierwotne punkty wielokąta są odrzucane, dlatego duża gładkość
obniża rozdzielczość. Ta wartość musi być większa niż połowa Grubości
rozmytej powierzchni.</translation>
    </message>
    <message>
        <source>This parameter refers to the nozzle&apos;s ability to extrude material in a given time.
Different materials have different parameters, and higher extrusion rates
allow for higher printing speeds.</source>
        <translation>Ten parametr określa zdolność dyszy do wytłoczenia materiału w danym czasie.
Różne materiały mają różne parametry, a większy przepływ
pozwala na wyższe prędkości druku.</translation>
    </message>
    <message>
        <source>Set up the time to turn on the cooling fan.</source>
        <translation>Określa, kiedy włącza się wentylator chłodzący.</translation>
    </message>
    <message>
        <source>You can set different fan speed based on the different layer structure. Setting
air flow according to different model structure, improving cooling quality.</source>
        <translation>Możesz ustawić różne prędkości wentylatora zależnie od struktury warstw.
Dopasowanie nawiewu do struktury modelu poprawia jakość chłodzenia.</translation>
    </message>
    <message>
        <source>Set the status of cooling fan on the printer backboard.</source>
        <translation>Ustawia stan wentylatora chłodzącego na tylnej ściance drukarki.</translation>
    </message>
    <message>
        <source>When the print area of one layer is less than the area threshold, printer will
slow down to ensure enough time for filament cooling.</source>
        <translation>Gdy powierzchnia druku warstwy jest mniejsza niż próg, drukarka
zwalnia, aby filament miał dość czasu na ostygnięcie.</translation>
    </message>
    <message>
        <source>When the print area of one layer is less than the area threshold, printer will
delay printing to ensure enough time for filament cooling. Printer doesn&apos;t
delay printing for filament cooling if the Delay Area Threshold is 0.</source>
        <translation>Gdy powierzchnia druku warstwy jest mniejsza niż próg, drukarka
opóźnia druk, aby filament miał dość czasu na ostygnięcie. Drukarka nie
opóźnia druku, jeśli Próg powierzchni opóźnienia wynosi 0.</translation>
    </message>
    <message>
        <source>The maximum delay time for filament cooling.</source>
        <translation>Maksymalny czas opóźnienia na ostygnięcie filamentu.</translation>
    </message>
    <message>
        <source>Compensation model %1 axis size, set positive to enlarge height
and set negative to reduce height.</source>
        <translation>Kompensuje wymiar modelu w osi %1: wartość dodatnia go zwiększa,
a wartość ujemna zmniejsza.</translation>
    </message>
    <message>
        <source>Adjust extrusion paths to compensate printing error.</source>
        <translation>Koryguje ścieżki ekstruzji, aby skompensować błędy druku.</translation>
    </message>
    <message>
        <source>Adjust the model&apos;s outer diameter, set positive to enlarge dimension
and set negative to shrink dimension.</source>
        <translation>Koryguje średnicę zewnętrzną modelu: wartość dodatnia zwiększa wymiar,
a wartość ujemna go zmniejsza.</translation>
    </message>
    <message>
        <source>Adjust the model&apos;s inner diameter, set positive to enlarge dimension
and set negative to shrink dimension.</source>
        <translation>Koryguje średnicę wewnętrzną modelu: wartość dodatnia zwiększa wymiar,
a wartość ujemna go zmniejsza.</translation>
    </message>
    <message>
        <source>Speed at which the Wiping Tower is printed.</source>
        <translation>Prędkość druku wieży czyszczącej.</translation>
    </message>
    <message>
        <source>Using the bottom up branch of Post to support model, it&apos;s suited to
support the irregular surface, less filament consumption.</source>
        <translation>Podpiera model rosnącymi od dołu gałęziami słupków; nadaje się
do podpierania nieregularnych powierzchni i zużywa mniej filamentu.</translation>
    </message>
    <message>
        <source>Using pillar to identify the support area, those area will generate
linear supports after slice done, it&apos;s suited to support flat surface
with large area, more filament consumption.</source>
        <translation>Filary wyznaczają obszar podpory; po cięciu w tych obszarach
powstają podpory liniowe. Nadaje się do podpierania płaskich powierzchni
o dużym polu i zużywa więcej filamentu.</translation>
    </message>
    <message>
        <source>The parameters used to judge whether the model surface need to generate
the supports. The higher the value, the less the supports.</source>
        <translation>Parametr, według którego ocenia się, czy powierzchnia modelu wymaga
podpór. Im wyższa wartość, tym mniej podpór.</translation>
    </message>
    <message>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation>Średnica słupka podpory: im większa średnica,
tym mocniejsza podpora, ale tym trudniej ją usunąć.</translation>
    </message>
    <message>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation>Średnica podstawy słupka: im większa, tym lepiej
podpory przylegają do stołu, ale tym trudniej je usunąć.</translation>
    </message>
    <message>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation>Wysokość pogrubionej części u dołu podpory: im wyższa
podstawa, tym mocniejszy spód podpory, ale tym trudniej go usunąć.</translation>
    </message>
    <message>
        <source>Used to identify the widen of the support area of the pillar, the smaller
size of pillar the finer the area identification, the longer the time automatic
 support and slice, and against to manually add or delete.</source>
        <translation>Określa szerokość obszaru podpory wyznaczanego przez filar: im mniejszy
filar, tym dokładniej wyznaczony obszar, ale tym dłużej trwają podpory automatyczne
 i cięcie, i tym trudniej ręcznie dodawać lub usuwać podpory.</translation>
    </message>
    <message>
        <source>Only create the supports contact with the build plate.</source>
        <translation>Tworzy tylko podpory stykające się ze stołem.</translation>
    </message>
    <message>
        <source>After finished cutting,the new model will be in their original position,
won&apos;t be shifted automatically anymore.</source>
        <translation>Po przecięciu nowe modele pozostają w pierwotnym położeniu
i nie są już automatycznie przesuwane.</translation>
    </message>
    <message>
        <source>Optimized effect of tool path and shorten the span of tool path to
improve the effect of floating printing.</source>
        <translation>Optymalizuje ścieżkę narzędzia i skraca jej odcinki w powietrzu,
aby poprawić druk nad pustą przestrzenią.</translation>
    </message>
    <message>
        <source>When the floating area is less than the specified threshold area,
bridge function is not available.</source>
        <translation>Gdy obszar w powietrzu jest mniejszy od wskazanego progu,
funkcja mostu nie jest stosowana.</translation>
    </message>
    <message>
        <source>The ratio of the bridge print speed to the reference speed.</source>
        <translation>Stosunek prędkości druku mostów do prędkości odniesienia.</translation>
    </message>
    <message>
        <source>Lift the extruder or lower the platform when traveling to avoid
the extruder from bumping into the model.</source>
        <translation>Podnosi ekstruder lub opuszcza stół podczas ruchów jałowych, aby
ekstruder nie uderzał w model.</translation>
    </message>
    <message>
        <source>The height at which the extruder is lifted or the platform is
lowered when the extruder is traveling.</source>
        <translation>Wysokość, na jaką podnoszony jest ekstruder lub opuszczany
stół podczas ruchu jałowego ekstrudera.</translation>
    </message>
    <message>
        <source>When the traveling distance is less than the specified value,
the Z Hop is not performed.</source>
        <translation>Gdy dystans ruchu jałowego jest mniejszy od wskazanej wartości,
podnoszenie Z nie jest wykonywane.</translation>
    </message>
    <message>
        <source>Print one model completely and then print the next one. It can reduce the stringing
caused by the nozzle moving back and forth between models.</source>
        <translation>Drukuje w całości jeden model, a potem następny. Ogranicza nitkowanie
powodowane przez ruchy dyszy tam i z powrotem między modelami.</translation>
    </message>
    <message>
        <source>Maximum distance from the nozzle center to the extruder border. 
In order to avoid the collision between the extruder and models, 
model spacing must be greater than this distance. If raft or brim
is enabled, the model spacing needs to be additionally increased 
by the maximum width of raft or brim.</source>
        <translation>Maksymalna odległość od środka dyszy do krawędzi ekstrudera. 
Aby ekstruder nie zderzył się z modelami, 
odstęp między modelami musi być większy od tej odległości. Gdy tratwa lub obrzeże
jest włączone, odstęp między modelami trzeba dodatkowo zwiększyć 
o maksymalną szerokość tratwy lub obrzeża.</translation>
    </message>
    <message>
        <source>The minimum distance from the bottom of the nozzle to the Y-axis screw. 
In order to avoid the collision between the gantry and models, only one
model is allowed to exceed this height.</source>
        <translation>Minimalna odległość od spodu dyszy do śruby osi Y. 
Aby brama nie zderzyła się z modelami, tylko jeden
model może przekraczać tę wysokość.</translation>
    </message>
    <message>
        <source>Model File</source>
        <translation>Plik modelu</translation>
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
