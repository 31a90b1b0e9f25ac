<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Шаг вверх</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>Шаг в&amp;низ</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Выделить все</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Выбор цвета</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Тон:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Насыщенность:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Яркость:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Красный:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Зеленый:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>С&amp;иний:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>&amp;Альфа-канал:</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>&amp;Основные цвета</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Пользовательские цвета</translation>
    </message>
    <message>
        <source>Cursor at %1, %2, color: %3
Press ESC to cancel</source>
        <translation>Курсор в точке %1, %2, цвет: %3
Нажмите ESC для отмены</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Добавить к пользовательским цветам</translation>
    </message>
    <message>
        <source>Pick Screen Color</source>
        <translation>Взять цвет с экрана</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>What&apos;s This?</source>
        <translation>Что это?</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Открыть</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Файл не найден.
Проверьте правильность имени файла.</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Мой компьютер</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Переименовать</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Показывать &amp;скрытые файлы</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Родительская папка</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Список</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Подробно</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Тип файлов:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Папка не найдена.
Проверьте правильность имени папки.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos; защищен от записи.
Все равно удалить?</translation>
    </message>
    <message>
        <source>Are sure you want to delete &apos;%1&apos;?</source>
        <translation>Вы действительно хотите удалить &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Не удалось удалить папку.</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Недавние места</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Найти папку</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Показать </translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперед</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Новая папка</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Выбрать</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Имя файла:</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Искать в:</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Создать папку</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Все файлы (*.*)</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить все</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить все</translation>
    </message>
</context>
<context>
    <name>count</name>
    <message>
        <source>Layers</source>
        <translation>Число слоев</translation>
    </message>
</context>
<context>
    <name>cut</name>
    <message>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
</context>
<context>
    <name>def</name>
    <message>
        <source>About Quovin 3D Slicer</source>
        <translation>О программе Quovin 3D Slicer</translation>
    </message>
    <message>
        <source>Quovin 3D Slicer</source>
        <translation>Quovin 3D Slicer</translation>
    </message>
    <message>
        <source>Connect All</source>
        <translation>Подключить все</translation>
    </message>
    <message>
        <source>Connect Machine</source>
        <translation>Подключить принтер</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Панель управления</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Разрезать</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Weight Estimation</source>
        <translation>Оценка массы</translation>
    </message>
    <message>
        <source>Convert image to stl</source>
        <translation>Преобразовать изображение в STL</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Machine Information</source>
        <translation>Сведения о принтере</translation>
    </message>
    <message>
        <source>Model Gallery</source>
        <translation>Галерея моделей</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <source>Multi-Machine Control</source>
        <translation>Управление несколькими принтерами</translation>
    </message>
    <message>
        <source>On Board Preferences</source>
        <translation>Настройки в принтере</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Reset Motherboard Completely</source>
        <translation>Полный сброс материнской платы</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Save New Profile</source>
        <translation>Сохранить новый профиль</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Select a file for loading</source>
        <translation>Выберите файл для загрузки</translation>
    </message>
    <message>
        <source>Select type of Machine</source>
        <translation>Выберите тип принтера</translation>
    </message>
    <message>
        <source>Select a path for saving file</source>
        <translation>Выберите место для сохранения файла</translation>
    </message>
    <message>
        <source>Select Current Connection</source>
        <translation>Выбор текущего подключения</translation>
    </message>
    <message>
        <source>Slice Information</source>
        <translation>Сведения о нарезке</translation>
    </message>
    <message>
        <source>Supports Options</source>
        <translation>Параметры поддержек</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Обратная связь</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Обновить прошивку</translation>
    </message>
    <message>
        <source>Set View</source>
        <translation>Выбор вида</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>П&amp;ечать</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Инструменты</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Новый проект</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Сохранить проект</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>Загрузить файл...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Примеры</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Недавние файлы</translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation>Очистить список недавних файлов</translation>
    </message>
    <message>
        <source>Clear recent connections</source>
        <translation>Очистить список недавних подключений</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Empty Undo-Stack</source>
        <translation>Очистить историю отмены</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить все</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation>Авторасстановка всех</translation>
    </message>
    <message>
        <source>Align Models</source>
        <translation>Выровнять модели</translation>
    </message>
    <message>
        <source>Mirror Models</source>
        <translation>Отразить модели</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>Отразить по X</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Отразить по Y</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>Отразить по Z</translation>
    </message>
    <message>
        <source>Repair Models</source>
        <translation>Исправить модели</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Поддержки</translation>
    </message>
    <message>
        <source>Wiping Tower</source>
        <translation>Черновая башня</translation>
    </message>
    <message>
        <source>Disconnect All Connection</source>
        <translation>Отключить все подключения</translation>
    </message>
    <message>
        <source>Recent Connections</source>
        <translation>Недавние подключения</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Machine Type</source>
        <translation>Тип принтера</translation>
    </message>
    <message>
        <source>Nozzle Size</source>
        <translation>Диаметр сопла</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Перспектива</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>Ортогональная</translation>
    </message>
    <message>
        <source>Home View</source>
        <translation>Исходный вид</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Вид сверху</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>Вид снизу</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>Вид слева</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>Вид справа</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>Вид спереди</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>Вид сзади</translation>
    </message>
    <message>
        <source>Show Model Outline</source>
        <translation>Показывать контур модели</translation>
    </message>
    <message>
        <source>Show Model Slice Outline</source>
        <translation>Показывать контур сечения модели</translation>
    </message>
    <message>
        <source>Show Steep Overhang</source>
        <translation>Показывать крутые нависания</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Включить/выключить</translation>
    </message>
    <message>
        <source>Set Overhang Threshold</source>
        <translation>Задать порог нависания</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Содержание справки</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Связаться с нами</translation>
    </message>
    <message>
        <source>Model Sharing</source>
        <translation>Обмен моделями</translation>
    </message>
    <message>
        <source>&amp;Homing</source>
        <translation>&amp;Парковка</translation>
    </message>
    <message>
        <source>Homing All</source>
        <translation>Парковка всех осей</translation>
    </message>
    <message>
        <source>Homing X</source>
        <translation>Парковка X</translation>
    </message>
    <message>
        <source>Homing Y</source>
        <translation>Парковка Y</translation>
    </message>
    <message>
        <source>Homing Z</source>
        <translation>Парковка Z</translation>
    </message>
    <message>
        <source>Center Selected Models</source>
        <translation>Центрировать выбранные модели</translation>
    </message>
    <message>
        <source>Delete Selected Models</source>
        <translation>Удалить выбранные модели</translation>
    </message>
    <message>
        <source>Copy Selected Models</source>
        <translation>Копировать выбранные модели</translation>
    </message>
    <message>
        <source>Select All Models</source>
        <translation>Выбрать все модели</translation>
    </message>
    <message>
        <source>Choose Right Extruder To Print</source>
        <translation>Печатать правым экструдером</translation>
    </message>
    <message>
        <source>Choose Left Extruder To Print</source>
        <translation>Печатать левым экструдером</translation>
    </message>
    <message>
        <source>Clear Platform</source>
        <translation>Очистить стол</translation>
    </message>
    <message>
        <source>Binding Models</source>
        <translation>Связать модели</translation>
    </message>
    <message>
        <source>Unbinding Models</source>
        <translation>Разъединить модели</translation>
    </message>
    <message>
        <source>Split Model</source>
        <translation>Разделить модель</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>On Platform</source>
        <translation>На стол</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Максимум</translation>
    </message>
    <message>
        <source>Start Cut</source>
        <translation>Начать разрез</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Send GCode</source>
        <translation>Отправить G-code</translation>
    </message>
    <message>
        <source>Auto Supports</source>
        <translation>Автоподдержки</translation>
    </message>
    <message>
        <source>Clear Supports</source>
        <translation>Удалить поддержки</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Center X</source>
        <translation>Центр X</translation>
    </message>
    <message>
        <source>Center Y</source>
        <translation>Центр Y</translation>
    </message>
    <message>
        <source>Center Z</source>
        <translation>Центр Z</translation>
    </message>
    <message>
        <source>Make current position zero</source>
        <translation>Принять текущее положение за ноль</translation>
    </message>
    <message>
        <source>LED Color</source>
        <translation>Цвет подсветки</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Выключить</translation>
    </message>
    <message>
        <source>Turn on LED</source>
        <translation>Включить подсветку</translation>
    </message>
    <message>
        <source>Turn off LED</source>
        <translation>Выключить подсветку</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>Исправить модель</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>Удалить модель</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Игнорировать</translation>
    </message>
    <message>
        <source>Add Brim</source>
        <translation>Добавить кайму</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Сохранить конфигурацию</translation>
    </message>
    <message>
        <source>Add Raft</source>
        <translation>Добавить подложку</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Повторить поиск</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Восстановить умолчания</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Пропустить эту версию</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Start Slicing</source>
        <translation>Нарезать</translation>
    </message>
    <message>
        <source>Stop Slicing</source>
        <translation>Остановить нарезку</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Обычный режим</translation>
    </message>
    <message>
        <source>Duplicate Mode</source>
        <translation>Режим дублирования</translation>
    </message>
    <message>
        <source>Mirror Mode</source>
        <translation>Зеркальный режим</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Дюймы</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>дюйм</translation>
    </message>
    <message>
        <source>Keep parts in place</source>
        <translation>Оставить части на месте</translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation>Расчетное время печати</translation>
    </message>
    <message>
        <source>Estimated Material</source>
        <translation>Расчетный расход материала</translation>
    </message>
    <message>
        <source>Estimated Material Right</source>
        <translation>Расчетный расход материала (правый)</translation>
    </message>
    <message>
        <source>Estimated Material Left</source>
        <translation>Расчетный расход материала (левый)</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Метры</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Занят</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Свободен</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>Нагрев</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Приостановлен</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Завершено</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>Парковка</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Converting image to stl...</source>
        <translation>Преобразование изображения в STL...</translation>
    </message>
    <message>
        <source>Cutting model...</source>
        <translation>Разрезание модели...</translation>
    </message>
    <message>
        <source>Generating support structures...</source>
        <translation>Создание поддерживающих структур...</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>Загрузка файла</translation>
    </message>
    <message>
        <source>Clearing motherboard...</source>
        <translation>Очистка материнской платы...</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Сохранение файла</translation>
    </message>
    <message>
        <source>Streaming printing file...</source>
        <translation>Передача файла печати...</translation>
    </message>
    <message>
        <source>Sending firmware...</source>
        <translation>Отправка прошивки...</translation>
    </message>
    <message>
        <source>Slicing model...</source>
        <translation>Нарезка модели...</translation>
    </message>
    <message>
        <source>Repairing model...</source>
        <translation>Исправление модели...</translation>
    </message>
    <message>
        <source>Split model...</source>
        <translation>Разделение модели...</translation>
    </message>
    <message>
        <source>Select Serial</source>
        <translation>Выберите последовательный порт</translation>
    </message>
    <message>
        <source>IP Address (port)</source>
        <translation>IP-адрес (порт)</translation>
    </message>
    <message>
        <source>(Occupied)</source>
        <translation>(Используется)</translation>
    </message>
    <message>
        <source>Occupied</source>
        <translation>Используется</translation>
    </message>
    <message>
        <source>Connect Failed</source>
        <translation>Ошибка подключения</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Automatic Scan</source>
        <translation>Автоматический поиск</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Machine Detail</source>
        <translation>Сведения о принтере</translation>
    </message>
    <message>
        <source>Please wait for get file list.</source>
        <translation>Подождите, идет получение списка файлов.</translation>
    </message>
    <message>
        <source>File not obtained.</source>
        <translation>Файл не получен.</translation>
    </message>
    <message>
        <source>No machine connected,please connect first!</source>
        <translation>Нет подключенного принтера. Сначала подключите принтер!</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>Переместить в</translation>
    </message>
    <message>
        <source>Move To Top</source>
        <translation>Переместить наверх</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Удалить группу</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Переименовать группу</translation>
    </message>
    <message>
        <source>Rename Machine</source>
        <translation>Переименовать принтер</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Новая группа</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Имя группы</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропущен</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Сбой</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Тип материала</translation>
    </message>
    <message>
        <source>Material Right</source>
        <translation>Материал (правый)</translation>
    </message>
    <message>
        <source>Material Left</source>
        <translation>Материал (левый)</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Экструдер</translation>
    </message>
    <message>
        <source>Right Extruder</source>
        <translation>Правый экструдер</translation>
    </message>
    <message>
        <source>Left Extruder</source>
        <translation>Левый экструдер</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Подложка</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Стенка</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>Кайма</translation>
    </message>
    <message>
        <source>Slice</source>
        <translation>Нарезать</translation>
    </message>
    <message>
        <source>Slice Profile</source>
        <translation>Профиль нарезки</translation>
    </message>
    <message>
        <source>Layer Height Mode</source>
        <translation>Режим высоты слоя</translation>
    </message>
    <message>
        <source>Fixed Layer Height</source>
        <translation>Постоянная высота слоя</translation>
    </message>
    <message>
        <source>Variable Layer Height</source>
        <translation>Переменная высота слоя</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>Высота слоя</translation>
    </message>
    <message>
        <source>First Layer Height</source>
        <translation>Высота первого слоя</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Периметры</translation>
    </message>
    <message>
        <source>Perimeter Shells</source>
        <translation>Число периметров</translation>
    </message>
    <message>
        <source>Top Solid Layers</source>
        <translation>Сплошные слои сверху</translation>
    </message>
    <message>
        <source>Bottom Solid Layers</source>
        <translation>Сплошные слои снизу</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Заполнение</translation>
    </message>
    <message>
        <source>Fill Density</source>
        <translation>Плотность заполнения</translation>
    </message>
    <message>
        <source>Fill Pattern</source>
        <translation>Шаблон заполнения</translation>
    </message>
    <message>
        <source>Combine Infill</source>
        <translation>Объединение заполнения</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линии</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Шестиугольники</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Треугольники</translation>
    </message>
    <message>
        <source>3D Infill</source>
        <translation>3D-заполнение</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Maximum shell speed above the support</source>
        <translation>Макс. скорость периметров над поддержкой</translation>
    </message>
    <message>
        <source>Maximum infill speed above the support</source>
        <translation>Макс. скорость заполнения над поддержкой</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>Скорость печати</translation>
    </message>
    <message>
        <source>Travel Speed</source>
        <translation>Скорость холостых перемещений</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Стол</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Прочее</translation>
    </message>
    <message>
        <source>Automatch</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Всегда включен</translation>
    </message>
    <message>
        <source>Always Off</source>
        <translation>Всегда выключен</translation>
    </message>
    <message>
        <source>ON (when first layer printed)</source>
        <translation>Вкл. (после печати первого слоя)</translation>
    </message>
    <message>
        <source>ON (while printing raft top)</source>
        <translation>Вкл. (при печати верха подложки)</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>Extruder Temperature</source>
        <translation>Температура экструдера</translation>
    </message>
    <message>
        <source>Right Extruder Temperature</source>
        <translation>Температура правого экструдера</translation>
    </message>
    <message>
        <source>Left Extruder Temperature</source>
        <translation>Температура левого экструдера</translation>
    </message>
    <message>
        <source>Platform Temperature</source>
        <translation>Температура стола</translation>
    </message>
    <message>
        <source>Chamber Temperature</source>
        <translation>Температура камеры</translation>
    </message>
    <message>
        <source>Chamber Preheat Time</source>
        <translation>Время прогрева камеры</translation>
    </message>
    <message>
        <source>Temperature Control List</source>
        <translation>Таблица управления температурой</translation>
    </message>
    <message>
        <source>Control Module</source>
        <translation>Управляемый модуль</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Камера</translation>
    </message>
    <message>
        <source>Start Layer</source>
        <translation>Начальный слой</translation>
    </message>
    <message>
        <source>End Layer</source>
        <translation>Конечный слой</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Слой</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Процент</translation>
    </message>
    <message>
        <source>Slow Down First Few Layers</source>
        <translation>Замедление первых слоев</translation>
    </message>
    <message>
        <source>First Few Layers Max Speed</source>
        <translation>Макс. скорость первых слоев</translation>
    </message>
    <message>
        <source>Slow Down For Overhangs</source>
        <translation>Замедление на нависаниях</translation>
    </message>
    <message>
        <source>Enable &quot;Slow Down For Overhangs&quot;</source>
        <translation>Включить «Замедление на нависаниях»</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;75%</source>
        <translation>Макс. скорость при нависании &gt;75%</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;50%</source>
        <translation>Макс. скорость при нависании &gt;50%</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;25%</source>
        <translation>Макс. скорость при нависании &gt;25%</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;10%</source>
        <translation>Макс. скорость при нависании &gt;10%</translation>
    </message>
    <message>
        <source>Maximum Speed When Enable Overhang Infill</source>
        <translation>Макс. скорость заполнения на нависаниях</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Ускорение</translation>
    </message>
    <message>
        <source>Default Acceleration</source>
        <translation>Ускорение по умолчанию</translation>
    </message>
    <message>
        <source>Exterior Shell Acceleration</source>
        <translation>Ускорение внешнего периметра</translation>
    </message>
    <message>
        <source>Interior Shell Acceleration</source>
        <translation>Ускорение внутренних периметров</translation>
    </message>
    <message>
        <source>Solid Infill Acceleration</source>
        <translation>Ускорение сплошного заполнения</translation>
    </message>
    <message>
        <source>Sparse Infill Acceleration</source>
        <translation>Ускорение разреженного заполнения</translation>
    </message>
    <message>
        <source>Travel Acceleration</source>
        <translation>Ускорение холостых перемещений</translation>
    </message>
    <message>
        <source>Retract Speed</source>
        <translation>Скорость ретракта</translation>
    </message>
    <message>
        <source>Right Retract Speed</source>
        <translation>Скорость ретракта (правый)</translation>
    </message>
    <message>
        <source>Left Retract Speed</source>
        <translation>Скорость ретракта (левый)</translation>
    </message>
    <message>
        <source>Extrude Speed</source>
        <translation>Скорость возврата</translation>
    </message>
    <message>
        <source>Right Extrude Speed</source>
        <translation>Скорость возврата (правый)</translation>
    </message>
    <message>
        <source>Left Extrude Speed</source>
        <translation>Скорость возврата (левый)</translation>
    </message>
    <message>
        <source>Extra Restart Length</source>
        <translation>Доп. длина при возобновлении</translation>
    </message>
    <message>
        <source>Right Extra Restart Length</source>
        <translation>Доп. длина при возобновлении (правый)</translation>
    </message>
    <message>
        <source>Left Extra Restart Length</source>
        <translation>Доп. длина при возобновлении (левый)</translation>
    </message>
    <message>
        <source>Retraction While Switch Extruder</source>
        <translation>Ретракт при смене экструдера</translation>
    </message>
    <message>
        <source>Infill Density Control</source>
        <translation>Управление плотностью заполнения</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Плотность</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement</source>
        <translation>Усиление заполнения малых участков</translation>
    </message>
    <message>
        <source>Enable Small Area Filling Reinforcement</source>
        <translation>Включить усиление малых участков</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Threshold</source>
        <translation>Порог усиления малых участков</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Width</source>
        <translation>Ширина усиления малых участков</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Density</source>
        <translation>Плотность усиления малых участков</translation>
    </message>
    <message>
        <source>Angle Between Model</source>
        <translation>Угол относительно модели</translation>
    </message>
    <message>
        <source>Cooling Fan Control</source>
        <translation>Управление обдувом</translation>
    </message>
    <message>
        <source>Right Cooling Fan Control</source>
        <translation>Управление правым обдувом</translation>
    </message>
    <message>
        <source>Left Cooling Fan Control</source>
        <translation>Управление левым обдувом</translation>
    </message>
    <message>
        <source>Cooling Fan Default Speed</source>
        <translation>Скорость вентилятора обдува по умолчанию</translation>
    </message>
    <message>
        <source>Right Cooling Fan Default Speed</source>
        <translation>Скорость правого вентилятора по умолчанию</translation>
    </message>
    <message>
        <source>Left Cooling Fan Default Speed</source>
        <translation>Скорость левого вентилятора по умолчанию</translation>
    </message>
    <message>
        <source>Cooling Fan Control List</source>
        <translation>Таблица управления обдувом</translation>
    </message>
    <message>
        <source>Right Cooling Fan Control List</source>
        <translation>Таблица управления правым обдувом</translation>
    </message>
    <message>
        <source>Left Cooling Fan Control List</source>
        <translation>Таблица управления левым обдувом</translation>
    </message>
    <message>
        <source>Back Fan Speed</source>
        <translation>Скорость заднего вентилятора</translation>
    </message>
    <message>
        <source>Fan For Model Cooling</source>
        <translation>Вентилятор обдува модели</translation>
    </message>
    <message>
        <source>Speed of Model Cooling Fan</source>
        <translation>Скорость вентилятора обдува модели</translation>
    </message>
    <message>
        <source>Model Cooling Auxiliary Fan Control List</source>
        <translation>Таблица доп. вентилятора обдува модели</translation>
    </message>
    <message>
        <source>Cool Down Inactive Extruder</source>
        <translation>Охлаждение неактивного экструдера</translation>
    </message>
    <message>
        <source>Heat up Ahead of Time</source>
        <translation>Нагрев заранее</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Траектория</translation>
    </message>
    <message>
        <source>Ironing</source>
        <translation>Разглаживание</translation>
    </message>
    <message>
        <source>Enable Ironing</source>
        <translation>Включить разглаживание</translation>
    </message>
    <message>
        <source>Fuzzy Skin</source>
        <translation>Нечеткая поверхность</translation>
    </message>
    <message>
        <source>Enable Fuzzy Skin</source>
        <translation>Включить нечеткую поверхность</translation>
    </message>
    <message>
        <source>Fuzzy Skin Outside Only</source>
        <translation>Нечеткая поверхность только снаружи</translation>
    </message>
    <message>
        <source>Fuzzy Skin Thickness</source>
        <translation>Толщина нечеткой поверхности</translation>
    </message>
    <message>
        <source>Fuzzy Skin Point Dist</source>
        <translation>Шаг точек нечеткой поверхности</translation>
    </message>
    <message>
        <source>Linear Advance</source>
        <translation>Линейное опережение</translation>
    </message>
    <message>
        <source>K Factor</source>
        <translation>Коэффициент K</translation>
    </message>
    <message>
        <source>Right Extruder K Factor</source>
        <translation>Коэффициент K правого экструдера</translation>
    </message>
    <message>
        <source>Left Extruder K Factor</source>
        <translation>Коэффициент K левого экструдера</translation>
    </message>
    <message>
        <source>Maximum Flow Rate</source>
        <translation>Макс. объемный расход</translation>
    </message>
    <message>
        <source>Material Shrinkage Compensation</source>
        <translation>Компенсация усадки материала</translation>
    </message>
    <message>
        <source>X Compensation</source>
        <translation>Компенсация по X</translation>
    </message>
    <message>
        <source>Y Compensation</source>
        <translation>Компенсация по Y</translation>
    </message>
    <message>
        <source>Z Compensation</source>
        <translation>Компенсация по Z</translation>
    </message>
    <message>
        <source>Z Offset</source>
        <translation>Смещение по Z</translation>
    </message>
    <message>
        <source>Pause At Layers</source>
        <translation>Пауза на слоях</translation>
    </message>
    <message>
        <source>Pause Layers</source>
        <translation>Слои с паузой</translation>
    </message>
    <message>
        <source>Save As New</source>
        <translation>Сохранить как новый</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Имя профиля</translation>
    </message>
    <message>
        <source>Material Name</source>
        <translation>Название материала</translation>
    </message>
    <message>
        <source>Material Density</source>
        <translation>Плотность материала</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Base Print Speed</source>
        <translation>Базовая скорость печати</translation>
    </message>
    <message>
        <source>Minimum Speed</source>
        <translation>Минимальная скорость</translation>
    </message>
    <message>
        <source>First Layer Maximum Speed</source>
        <translation>Макс. скорость первого слоя</translation>
    </message>
    <message>
        <source>First Layer Maximum Travel Speed</source>
        <translation>Макс. скорость перемещений на первом слое</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>Ретракт</translation>
    </message>
    <message>
        <source>Retraction Length</source>
        <translation>Длина ретракта</translation>
    </message>
    <message>
        <source>Right Extruder Length</source>
        <translation>Длина (правый экструдер)</translation>
    </message>
    <message>
        <source>Right Extruder Speed</source>
        <translation>Скорость (правый экструдер)</translation>
    </message>
    <message>
        <source>Left Extruder Length</source>
        <translation>Длина (левый экструдер)</translation>
    </message>
    <message>
        <source>Left Extruder Speed</source>
        <translation>Скорость (левый экструдер)</translation>
    </message>
    <message>
        <source>Only Retract When Crossing Outline</source>
        <translation>Ретракт только при пересечении контура</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Периметр</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Толщина</translation>
    </message>
    <message>
        <source>Shell Count</source>
        <translation>Число периметров</translation>
    </message>
    <message>
        <source>Start Points</source>
        <translation>Начальные точки</translation>
    </message>
    <message>
        <source>closest to specific location</source>
        <translation>ближайшая к заданному месту</translation>
    </message>
    <message>
        <source>inner recess point</source>
        <translation>внутренняя вогнутая точка</translation>
    </message>
    <message>
        <source>use random start points</source>
        <translation>случайные начальные точки</translation>
    </message>
    <message>
        <source>Start Point Acceleration</source>
        <translation>Ускорение в начальной точке</translation>
    </message>
    <message>
        <source>Enable Start Point Acceleration</source>
        <translation>Включить ускорение в начальной точке</translation>
    </message>
    <message>
        <source>Start Point Acceleration Distance</source>
        <translation>Путь ускорения в начальной точке</translation>
    </message>
    <message>
        <source>Right Extruder X</source>
        <translation>Правый экструдер X</translation>
    </message>
    <message>
        <source>Right Extruder Y</source>
        <translation>Правый экструдер Y</translation>
    </message>
    <message>
        <source>Left Extruder X</source>
        <translation>Левый экструдер X</translation>
    </message>
    <message>
        <source>Left Extruder Y</source>
        <translation>Левый экструдер Y</translation>
    </message>
    <message>
        <source>Permit optimize start points</source>
        <translation>Разрешить оптимизацию начальных точек</translation>
    </message>
    <message>
        <source>Exterior Speed</source>
        <translation>Скорость внешнего периметра</translation>
    </message>
    <message>
        <source>Exterior Maximum Speed</source>
        <translation>Макс. скорость внешнего периметра</translation>
    </message>
    <message>
        <source>Visible Interior Speed</source>
        <translation>Скорость видимых внутренних периметров</translation>
    </message>
    <message>
        <source>Visible Interior Max Speed</source>
        <translation>Макс. скорость видимых внутренних периметров</translation>
    </message>
    <message>
        <source>Invisible Interior Speed</source>
        <translation>Скорость невидимых внутренних периметров</translation>
    </message>
    <message>
        <source>Invisible Interior Max Speed</source>
        <translation>Макс. скорость невидимых внутренних периметров</translation>
    </message>
    <message>
        <source>Shell Print Order</source>
        <translation>Порядок печати периметров</translation>
    </message>
    <message>
        <source>from inner to outer</source>
        <translation>изнутри наружу</translation>
    </message>
    <message>
        <source>from outer to inner</source>
        <translation>снаружи внутрь</translation>
    </message>
    <message>
        <source>anti-overrush deceleration</source>
        <translation>замедление против перебега</translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation>Начальный угол</translation>
    </message>
    <message>
        <source>Cross Angle</source>
        <translation>Угол пересечения</translation>
    </message>
    <message>
        <source>Overlap Perimeter</source>
        <translation>Перекрытие периметров</translation>
    </message>
    <message>
        <source>Vase Mode</source>
        <translation>Режим вазы</translation>
    </message>
    <message>
        <source>Solid Speed</source>
        <translation>Скорость сплошного заполнения</translation>
    </message>
    <message>
        <source>First Top Solid Layer Speed</source>
        <translation>Скорость первого верхнего сплошного слоя</translation>
    </message>
    <message>
        <source>Sparse Speed</source>
        <translation>Скорость разреженного заполнения</translation>
    </message>
    <message>
        <source>Maximum Solid Combine</source>
        <translation>Макс. объединение сплошного заполнения</translation>
    </message>
    <message>
        <source>Maximum Sparse Combine</source>
        <translation>Макс. объединение разреженного заполнения</translation>
    </message>
    <message>
        <source>Combine Area Threshold</source>
        <translation>Порог площади объединения</translation>
    </message>
    <message>
        <source>Strength Infill</source>
        <translation>Усиливающее заполнение</translation>
    </message>
    <message>
        <source>Interval Layers</source>
        <translation>Интервал слоев</translation>
    </message>
    <message>
        <source>Solid Layers</source>
        <translation>Сплошные слои</translation>
    </message>
    <message>
        <source>Select Extruder</source>
        <translation>Выбор экструдера</translation>
    </message>
    <message>
        <source>Space to Model (X/Y)</source>
        <translation>Зазор до модели (X/Y)</translation>
    </message>
    <message>
        <source>Auto Setup Z Hop</source>
        <translation>Автонастройка подъема по Z</translation>
    </message>
    <message>
        <source>Space to Model (Z)</source>
        <translation>Зазор до модели (Z)</translation>
    </message>
    <message>
        <source>Above Raft Extrusion Ratio</source>
        <translation>Коэффициент экструзии над подложкой</translation>
    </message>
    <message>
        <source>Above Raft Maximum Speed</source>
        <translation>Макс. скорость над подложкой</translation>
    </message>
    <message>
        <source>Space to Raft (Z)</source>
        <translation>Зазор до подложки (Z)</translation>
    </message>
    <message>
        <source>Path Shape</source>
        <translation>Форма траектории</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>Ломаная</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Сетка</translation>
    </message>
    <message>
        <source>Path Density</source>
        <translation>Плотность траекторий</translation>
    </message>
    <message>
        <source>Path Space</source>
        <translation>Шаг траекторий</translation>
    </message>
    <message>
        <source>Path Angle</source>
        <translation>Угол траекторий</translation>
    </message>
    <message>
        <source>Support Thickness</source>
        <translation>Толщина поддержки</translation>
    </message>
    <message>
        <source>Top Solid Density</source>
        <translation>Плотность сплошного верха</translation>
    </message>
    <message>
        <source>Horizontal Expansion</source>
        <translation>Горизонтальное расширение</translation>
    </message>
    <message>
        <source>Print Outline</source>
        <translation>Печатать контур</translation>
    </message>
    <message>
        <source>Raft Layers</source>
        <translation>Слои подложки</translation>
    </message>
    <message>
        <source>Raft Density</source>
        <translation>Плотность подложки</translation>
    </message>
    <message>
        <source>Enable Raft</source>
        <translation>Включить подложку</translation>
    </message>
    <message>
        <source>The desired gap between object</source>
        <translation>Желаемый зазор до объекта</translation>
    </message>
    <message>
        <source>Bottom Layer</source>
        <translation>Нижний слой</translation>
    </message>
    <message>
        <source>Middle Layers</source>
        <translation>Средние слои</translation>
    </message>
    <message>
        <source>Top Layers</source>
        <translation>Верхние слои</translation>
    </message>
    <message>
        <source>Additions</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Pre-extrusion</source>
        <translation>Предварительная экструзия</translation>
    </message>
    <message>
        <source>Enable Pre-extrusion</source>
        <translation>Включить предварительную экструзию</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Отступ</translation>
    </message>
    <message>
        <source>Path Length</source>
        <translation>Длина траектории</translation>
    </message>
    <message>
        <source>Enable Wall</source>
        <translation>Включить стенку</translation>
    </message>
    <message>
        <source>Generate Wall inside holes</source>
        <translation>Создавать стенку внутри отверстий</translation>
    </message>
    <message>
        <source>Enable Brim</source>
        <translation>Включить кайму</translation>
    </message>
    <message>
        <source>Fully Enable</source>
        <translation>Всегда включена</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Выключена</translation>
    </message>
    <message>
        <source>Enable By Contact Area</source>
        <translation>По площади контакта</translation>
    </message>
    <message>
        <source>Max Contact Area</source>
        <translation>Макс. площадь контакта</translation>
    </message>
    <message>
        <source>Brim Layers</source>
        <translation>Слои каймы</translation>
    </message>
    <message>
        <source>Generate Brim inside holes</source>
        <translation>Создавать кайму внутри отверстий</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Охлаждение</translation>
    </message>
    <message>
        <source>Decelerate/Delay For Filament Cooling</source>
        <translation>Замедление/задержка для охлаждения прутка</translation>
    </message>
    <message>
        <source>Deceleration Area Threshold</source>
        <translation>Порог площади для замедления</translation>
    </message>
    <message>
        <source>Delay Area Threshold</source>
        <translation>Порог площади для задержки</translation>
    </message>
    <message>
        <source>Maximum Delay Time</source>
        <translation>Макс. время задержки</translation>
    </message>
    <message>
        <source>Back Fan Status</source>
        <translation>Состояние заднего вентилятора</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Расширенные</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Мосты</translation>
    </message>
    <message>
        <source>Enable Bridge</source>
        <translation>Включить мосты</translation>
    </message>
    <message>
        <source>Bridge Area Threshold</source>
        <translation>Порог площади моста</translation>
    </message>
    <message>
        <source>Path Width</source>
        <translation>Ширина траектории</translation>
    </message>
    <message>
        <source>Path Precision</source>
        <translation>Точность траектории</translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation>Коэффициент экструзии</translation>
    </message>
    <message>
        <source>First Layer Extrusion Ratio</source>
        <translation>Коэффициент экструзии первого слоя</translation>
    </message>
    <message>
        <source>Dimensional Adjustments</source>
        <translation>Коррекция размеров</translation>
    </message>
    <message>
        <source>Enable Adjustments</source>
        <translation>Включить коррекцию</translation>
    </message>
    <message>
        <source>External Compensation</source>
        <translation>Внешняя компенсация</translation>
    </message>
    <message>
        <source>Internal Compensation</source>
        <translation>Внутренняя компенсация</translation>
    </message>
    <message>
        <source>Z Hop</source>
        <translation>Подъем по Z</translation>
    </message>
    <message>
        <source>Z Hop Mode</source>
        <translation>Режим подъема по Z</translation>
    </message>
    <message>
        <source>Always Enable</source>
        <translation>Всегда включен</translation>
    </message>
    <message>
        <source>Always Disable</source>
        <translation>Всегда выключен</translation>
    </message>
    <message>
        <source>Enable When Cross Outline</source>
        <translation>При пересечении контура</translation>
    </message>
    <message>
        <source>Z Hop Height</source>
        <translation>Высота подъема по Z</translation>
    </message>
    <message>
        <source>Z Hop Minimum Distance</source>
        <translation>Мин. расстояние для подъема по Z</translation>
    </message>
    <message>
        <source>Sequential Printing</source>
        <translation>Последовательная печать</translation>
    </message>
    <message>
        <source>Enable Sequential Printing</source>
        <translation>Включить последовательную печать</translation>
    </message>
    <message>
        <source>Nozzle Margin X</source>
        <translation>Габарит сопла X</translation>
    </message>
    <message>
        <source>Nozzle Margin Y</source>
        <translation>Габарит сопла Y</translation>
    </message>
    <message>
        <source>Right Nozzle Margin X</source>
        <translation>Габарит правого сопла X</translation>
    </message>
    <message>
        <source>Right Nozzle Margin Y</source>
        <translation>Габарит правого сопла Y</translation>
    </message>
    <message>
        <source>Left Nozzle Margin X</source>
        <translation>Габарит левого сопла X</translation>
    </message>
    <message>
        <source>Left Nozzle Margin Y</source>
        <translation>Габарит левого сопла Y</translation>
    </message>
    <message>
        <source>Gantry Height</source>
        <translation>Высота портала</translation>
    </message>
    <message>
        <source>Machine Name</source>
        <translation>Имя принтера</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>Machine Size</source>
        <translation>Размер принтера</translation>
    </message>
    <message>
        <source>Extruder Count</source>
        <translation>Число экструдеров</translation>
    </message>
    <message>
        <source>Jog Controls</source>
        <translation>Ручное перемещение</translation>
    </message>
    <message>
        <source>Jog Mode</source>
        <translation>Режим перемещения</translation>
    </message>
    <message>
        <source>Continuous Jog</source>
        <translation>Непрерывное перемещение</translation>
    </message>
    <message>
        <source>X Right</source>
        <translation>X вправо</translation>
    </message>
    <message>
        <source>X Left</source>
        <translation>X влево</translation>
    </message>
    <message>
        <source>X/Y Speed</source>
        <translation>Скорость X/Y</translation>
    </message>
    <message>
        <source>Z Speed</source>
        <translation>Скорость Z</translation>
    </message>
    <message>
        <source>Limit Switch</source>
        <translation>Концевые выключатели</translation>
    </message>
    <message>
        <source>X Maximum Switch</source>
        <translation>Концевик X макс.</translation>
    </message>
    <message>
        <source>Y Maximum Switch</source>
        <translation>Концевик Y макс.</translation>
    </message>
    <message>
        <source>Z Maximum Switch</source>
        <translation>Концевик Z макс.</translation>
    </message>
    <message>
        <source>Z Minimum Switch</source>
        <translation>Концевик Z мин.</translation>
    </message>
    <message>
        <source>Filament Detect</source>
        <translation>Датчик прутка</translation>
    </message>
    <message>
        <source>Filament Status</source>
        <translation>Состояние прутка</translation>
    </message>
    <message>
        <source>Filament Loaded</source>
        <translation>Пруток загружен</translation>
    </message>
    <message>
        <source>Filament Unoaded</source>
        <translation>Пруток выгружен</translation>
    </message>
    <message>
        <source>Triggered</source>
        <translation>Сработал</translation>
    </message>
    <message>
        <source>Not Triggered</source>
        <translation>Не сработал</translation>
    </message>
    <message>
        <source>Stepper Motor Controls</source>
        <translation>Управление шаговыми двигателями</translation>
    </message>
    <message>
        <source>Servo Controls</source>
        <translation>Управление сервоприводом</translation>
    </message>
    <message>
        <source>Extruder Controls</source>
        <translation>Управление экструдером</translation>
    </message>
    <message>
        <source>Motor Speed (RPM)</source>
        <translation>Скорость двигателя (об/мин)</translation>
    </message>
    <message>
        <source>Extrude Duration</source>
        <translation>Длительность экструзии</translation>
    </message>
    <message>
        <source>Motor Controls</source>
        <translation>Управление двигателями</translation>
    </message>
    <message>
        <source>Temperature Controls</source>
        <translation>Управление температурой</translation>
    </message>
    <message>
        <source>Temperature Plot</source>
        <translation>График температуры</translation>
    </message>
    <message>
        <source>When Extruder and Platform are both need to heat up, Extruder will NOT heat up until Platform reach the given temperature.</source>
        <translation>Если нужно нагреть и экструдер, и стол, экструдер НЕ начнет нагреваться, пока стол не достигнет заданной температуры.</translation>
    </message>
    <message>
        <source>Supports Type</source>
        <translation>Тип поддержек</translation>
    </message>
    <message>
        <source>Treelike</source>
        <translation>Древовидные</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Линейные</translation>
    </message>
    <message>
        <source>Overhang Threshold</source>
        <translation>Порог нависания</translation>
    </message>
    <message>
        <source>Post Diameter</source>
        <translation>Диаметр стойки</translation>
    </message>
    <message>
        <source>Base Diameter</source>
        <translation>Диаметр основания</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>Высота основания</translation>
    </message>
    <message>
        <source>Pillar Size</source>
        <translation>Размер колонны</translation>
    </message>
    <message>
        <source>Touch Platform Only</source>
        <translation>Только от стола</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Base Size</source>
        <translation>Размер основания</translation>
    </message>
    <message>
        <source>Shell Thickness</source>
        <translation>Толщина периметров</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Мелкий</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Крупный</translation>
    </message>
    <message>
        <source>Color Theme</source>
        <translation>Цветовая тема</translation>
    </message>
    <message>
        <source>Light Theme</source>
        <translation>Светлая тема</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>Темная тема</translation>
    </message>
    <message>
        <source>Auto layout newly-imported model</source>
        <translation>Авторасстановка новых импортированных моделей</translation>
    </message>
    <message>
        <source>Preferred Extruder</source>
        <translation>Предпочитаемый экструдер</translation>
    </message>
    <message>
        <source>Check for Updates after start up</source>
        <translation>Проверять обновления при запуске</translation>
    </message>
    <message>
        <source>Basic Mode</source>
        <translation>Простой режим</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Экспертный режим</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Select model from the gallery:</source>
        <translation>Выберите модель из галереи:</translation>
    </message>
    <message>
        <source>The model library is empty, please click &quot;Add&quot; button to add a model.</source>
        <translation>Библиотека моделей пуста. Нажмите кнопку «Добавить», чтобы добавить модель.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Add To Platform</source>
        <translation>Добавить на стол</translation>
    </message>
    <message>
        <source>Select a model for adding</source>
        <translation>Выберите модель для добавления</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Форма</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>Плоскость</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Сфера</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Труба</translation>
    </message>
    <message>
        <source>Canister</source>
        <translation>Банка</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Абажур</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Штамп</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Darker is thicker</source>
        <translation>Темнее — толще</translation>
    </message>
    <message>
        <source>Lighter is thicker</source>
        <translation>Светлее — толще</translation>
    </message>
    <message>
        <source>Equatorial Diameter</source>
        <translation>Экваториальный диаметр</translation>
    </message>
    <message>
        <source>Base Thickness</source>
        <translation>Толщина основания</translation>
    </message>
    <message>
        <source>Maximum Thickness</source>
        <translation>Максимальная толщина</translation>
    </message>
    <message>
        <source>Pattern Thickness</source>
        <translation>Толщина рисунка</translation>
    </message>
    <message>
        <source>Top Solid Thickness</source>
        <translation>Толщина сплошного верха</translation>
    </message>
    <message>
        <source>Bottom Solid Thickness</source>
        <translation>Толщина сплошного низа</translation>
    </message>
    <message>
        <source>Width (X)</source>
        <translation>Ширина (X)</translation>
    </message>
    <message>
        <source>Depth (Y)</source>
        <translation>Глубина (Y)</translation>
    </message>
    <message>
        <source>Height (Z)</source>
        <translation>Высота (Z)</translation>
    </message>
    <message>
        <source>Top Diameter</source>
        <translation>Верхний диаметр</translation>
    </message>
    <message>
        <source>Bottom Diameter</source>
        <translation>Нижний диаметр</translation>
    </message>
    <message>
        <source>Enable Ellipsoid</source>
        <translation>Включить эллипсоид</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>бита</translation>
    </message>
    <message>
        <source>Quovin 3D Slicer is a product of Quovin 3D. All rights reserved.</source>
        <translation>Quovin 3D Slicer — продукт Quovin 3D. Все права защищены.</translation>
    </message>
    <message>
        <source>Change Logs</source>
        <translation>Список изменений</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Предложение</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Проблема</translation>
    </message>
    <message>
        <source>Feedback Content</source>
        <translation>Текст отзыва</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Вложения</translation>
    </message>
    <message>
        <source>Send log files</source>
        <translation>Отправить файлы журналов</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>Ваш e-mail</translation>
    </message>
    <message>
        <source>Choose attached files</source>
        <translation>Выбрать файлы для вложения</translation>
    </message>
    <message>
        <source>Sending feedback now...</source>
        <translation>Отправка отзыва...</translation>
    </message>
    <message>
        <source>Checking network connection...</source>
        <translation>Проверка сетевого подключения...</translation>
    </message>
    <message>
        <source>Extruder Distance</source>
        <translation>Расстояние между экструдерами</translation>
    </message>
    <message>
        <source>Machine Name (32 Bytes)</source>
        <translation>Имя принтера (32 байта)</translation>
    </message>
    <message>
        <source>Please update the firmware to the latest version on the printer, otherwise the machine name modification may fail.</source>
        <translation>Обновите прошивку принтера до последней версии, иначе изменить имя принтера может не получиться.</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Структура</translation>
    </message>
    <message>
        <source>Only Current Layer</source>
        <translation>Только текущий слой</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Слои</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Шаги</translation>
    </message>
    <message>
        <source>Solid Fill</source>
        <translation>Сплошное заполнение</translation>
    </message>
    <message>
        <source>Inner Shell</source>
        <translation>Внутренний периметр</translation>
    </message>
    <message>
        <source>Outer Shell</source>
        <translation>Внешний периметр</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>Закрыть просмотр</translation>
    </message>
    <message>
        <source>Slice Preview</source>
        <translation>Предпросмотр нарезки</translation>
    </message>
    <message>
        <source>Local Save</source>
        <translation>Локальное сохранение</translation>
    </message>
    <message>
        <source>Save To Local</source>
        <translation>Сохранить локально</translation>
    </message>
    <message>
        <source>Send To Printer</source>
        <translation>Отправить на принтер</translation>
    </message>
    <message>
        <source>Slice File Name</source>
        <translation>Имя нарезанного файла</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Материал</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>Проверка обновлений...</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Больше не показывать это сообщение</translation>
    </message>
    <message>
        <source>Gcode Filename</source>
        <translation>Имя файла G-code</translation>
    </message>
    <message>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation>Модели не выбраны. Выберите модель, чтобы изменить ее.</translation>
    </message>
    <message>
        <source>The current connection has been disconnected. Please re-select the current connection.</source>
        <translation>Текущее подключение разорвано. Выберите текущее подключение заново.</translation>
    </message>
    <message>
        <source>Select Firmware</source>
        <translation>Выбрать прошивку</translation>
    </message>
    <message>
        <source>Please select the machine type first.</source>
        <translation>Сначала выберите тип принтера.</translation>
    </message>
    <message>
        <source>Surface to Platform</source>
        <translation>Поверхностью на стол</translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation>Расстояние между моделями</translation>
    </message>
    <message>
        <source>Uniform Scaling</source>
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <source>Base Information</source>
        <translation>Основные сведения</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>File Memory List</source>
        <translation>Файлы в памяти</translation>
    </message>
    <message>
        <source>The current camera is off</source>
        <translation>Камера выключена</translation>
    </message>
    <message>
        <source>Abnormal connection of camera 
 unable to display </source>
        <translation>Сбой подключения камеры 
 изображение недоступно </translation>
    </message>
    <message>
        <source>Duplicate Count</source>
        <translation>Число копий</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модели</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Current Print Layer</source>
        <translation>Текущий слой печати</translation>
    </message>
    <message>
        <source>Something went wrong during generating supports!</source>
        <translation>При создании поддержек произошла ошибка!</translation>
    </message>
    <message>
        <source>An error occurred while accessing the server.</source>
        <translation>При обращении к серверу произошла ошибка.</translation>
    </message>
    <message>
        <source>Brims of models will overlap. Please make space between models bigger.</source>
        <translation>Каймы моделей будут перекрываться. Увеличьте расстояние между моделями.</translation>
    </message>
    <message>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation>После очистки нельзя будет отменить или повторить предыдущие действия. Очистить историю отмены?</translation>
    </message>
    <message>
        <source>Do you want to abort printing?</source>
        <translation>Прервать печать?</translation>
    </message>
    <message>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation>Идет сохранение файла. Прервать эту задачу?</translation>
    </message>
    <message>
        <source>Printing file is sending, do you want to abort?</source>
        <translation>Идет отправка файла печати. Прервать?</translation>
    </message>
    <message>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation>Идет нарезка. Прервать эту задачу?</translation>
    </message>
    <message>
        <source>The dual extruder wiping tower cannot print correctly on the single extruder printer, do you want to delete wiping tower?</source>
        <translation>Черновую башню для двух экструдеров нельзя правильно напечатать на принтере с одним экструдером. Удалить черновую башню?</translation>
    </message>
    <message>
        <source>The dual extruder wiping tower cannot print correctly under the Mirror or Duplicate mode, do you want to delete wiping tower?</source>
        <translation>Черновую башню для двух экструдеров нельзя правильно напечатать в зеркальном режиме или режиме дублирования. Удалить черновую башню?</translation>
    </message>
    <message>
        <source>Do you want to delete selected group?</source>
        <translation>Удалить выбранную группу?</translation>
    </message>
    <message>
        <source>Tips:When deleting the group, all the machines in the group will also be deleted!</source>
        <translation>Внимание: при удалении группы будут удалены и все принтеры в ней!</translation>
    </message>
    <message>
        <source>Warning: Running your extruder at a high temperature for a long time may damage the extruder (Over %1). Is it continuing to slice?</source>
        <translation>Предупреждение: длительная работа экструдера при высокой температуре (выше %1) может его повредить. Продолжить нарезку?</translation>
    </message>
    <message>
        <source>NOW extruder temperature is over %1 please make sure that the nozzle of printer is specific high-temperature nozzle; Otherwise it will cause damage to the 3D Printer. Is it continuing to slice?</source>
        <translation>Температура экструдера сейчас выше %1. Убедитесь, что на принтере установлено специальное высокотемпературное сопло, иначе 3D-принтер может быть поврежден. Продолжить нарезку?</translation>
    </message>
    <message>
        <source>The wiping tower number is be setted 2, but there is only one wiping tower added. Continuously slice for two extruders by using one wipper tower?</source>
        <translation>Число черновых башен задано равным 2, но добавлена только одна башня. Нарезать для двух экструдеров с одной черновой башней?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation>Файл %1 уже существует. Перезаписать его?</translation>
    </message>
    <message>
        <source>Auto Supports will delete current supports, sure to continue?</source>
        <translation>Автоподдержки удалят текущие поддержки. Продолжить?</translation>
    </message>
    <message>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation>Удалить профиль «%1»?</translation>
    </message>
    <message>
        <source>If the model with treelike support is saved in %1 file, Quovin 3D Slicer will not able to distinguish between the original model and the support after being reloaded, which will eventually influence the printing quality. Are you sure you would do that?</source>
        <translation>Если модель с древовидной поддержкой сохранить в файл %1, то после повторной загрузки Quovin 3D Slicer не сможет отличить исходную модель от поддержки, что в итоге скажется на качестве печати. Вы действительно хотите это сделать?</translation>
    </message>
    <message>
        <source>If the model with linear supports is saved as %1 format, the part will be saved without the supports. Are you sure you would do that?</source>
        <translation>Если модель с линейными поддержками сохранить в формате %1, деталь будет сохранена без поддержек. Вы действительно хотите это сделать?</translation>
    </message>
    <message>
        <source>Please make sure there is a &quot;sys&quot; folder in the root directory in SD card when updating the firmware.</source>
        <translation>При обновлении прошивки убедитесь, что в корневом каталоге SD-карты есть папка «sys».</translation>
    </message>
    <message>
        <source>Upgrading firmware might interrupt the printer&apos;s task, ensure your printer is in an idle state.</source>
        <translation>Обновление прошивки может прервать задание принтера. Убедитесь, что принтер простаивает.</translation>
    </message>
    <message>
        <source>Clearing motherboard might interrupt the printer&apos;s task, ensure your printer is in an idle state.</source>
        <translation>Очистка материнской платы может прервать задание принтера. Убедитесь, что принтер простаивает.</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>Ошибка сети!</translation>
    </message>
    <message>
        <source>Connect failed!</source>
        <translation>Не удалось подключиться!</translation>
    </message>
    <message>
        <source>Convert image to stl failed!</source>
        <translation>Не удалось преобразовать изображение в STL!</translation>
    </message>
    <message>
        <source>Something went wrong during Cutting model!</source>
        <translation>При разрезании модели произошла ошибка!</translation>
    </message>
    <message>
        <source>The device is not available, please check.</source>
        <translation>Устройство недоступно, проверьте его.</translation>
    </message>
    <message>
        <source>The extruder will collide with models when printing one at a time. Please make space between models bigger.</source>
        <translation>При поочередной печати экструдер столкнется с моделями. Увеличьте расстояние между моделями.</translation>
    </message>
    <message>
        <source>A new version of the firmware has been downloaded, you can upgrade it now.</source>
        <translation>Загружена новая версия прошивки, ее можно установить сейчас.</translation>
    </message>
    <message>
        <source>Firmware has been uploaded, reboot your printer to complete the update.</source>
        <translation>Прошивка передана. Перезагрузите принтер, чтобы завершить обновление.</translation>
    </message>
    <message>
        <source>Firmware has successfully uploaded to the printer. Please follow the directions on the printer&apos;s display to complete the upgrade.</source>
        <translation>Прошивка успешно передана на принтер. Следуйте указаниям на экране принтера, чтобы завершить обновление.</translation>
    </message>
    <message>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation>Файл печати выходит за пределы области печати, принтер не сможет его напечатать. </translation>
    </message>
    <message>
        <source>The gantry will collide with models when printing one at a time. Please lower the models.</source>
        <translation>При поочередной печати портал столкнется с моделями. Уменьшите высоту моделей.</translation>
    </message>
    <message>
        <source>A group with this name already exists.</source>
        <translation>Группа с таким именем уже существует.</translation>
    </message>
    <message>
        <source>Profile import failed.</source>
        <translation>Не удалось импортировать профиль.</translation>
    </message>
    <message>
        <source>Profile import completed.</source>
        <translation>Импорт профиля завершен.</translation>
    </message>
    <message>
        <source>Invalid group name entered.</source>
        <translation>Введено недопустимое имя группы.</translation>
    </message>
    <message>
        <source>Invalid profile name entered.</source>
        <translation>Введено недопустимое имя профиля.</translation>
    </message>
    <message>
        <source>The setting of current layer repeats.</source>
        <translation>Настройка текущего слоя повторяется.</translation>
    </message>
    <message>
        <source>The current layer data has been set.</source>
        <translation>Данные текущего слоя заданы.</translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation>Не удалось загрузить файл</translation>
    </message>
    <message>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC or STEP or STP.</source>
        <translation>Нельзя открыть несколько файлов сразу, если это не файлы STL, OBJ, 3MF, SLC, STEP или STP.</translation>
    </message>
    <message>
        <source>This machine is already connected.</source>
        <translation>Этот принтер уже подключен.</translation>
    </message>
    <message>
        <source>Machine is busy, pending...</source>
        <translation>Принтер занят, ожидание...</translation>
    </message>
    <message>
        <source>This machine has been occupied.</source>
        <translation>Этот принтер уже используется.</translation>
    </message>
    <message>
        <source>Machine name can not be blank.</source>
        <translation>Имя принтера не может быть пустым.</translation>
    </message>
    <message>
        <source>The max number of group is 8.</source>
        <translation>Максимальное число групп — 8.</translation>
    </message>
    <message>
        <source>Errors has occured to the model. You can</source>
        <translation>В модели обнаружены ошибки. Вы можете:</translation>
    </message>
    <message>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation>Модель находится за пределами стола. Поставить ее на стол?</translation>
    </message>
    <message>
        <source>X-axis print range is %1mm when printing with two extruders.</source>
        <translation>При печати двумя экструдерами область печати по оси X составляет %1mm.</translation>
    </message>
    <message>
        <source>Continue to slice or not when the model is out of the print range after enabling any of these functions (Raft, Support Horizontal Expansion, Fuzzy Skin, External Compensation, Material Shrinkage Compensation, Z Compensation or Z Hop)?</source>
        <translation>После включения любой из этих функций (Подложка, Горизонтальное расширение поддержек, Нечеткая поверхность, Внешняя компенсация, Компенсация усадки материала, Компенсация по Z или Подъем по Z) модель выходит за пределы области печати. Все равно нарезать?</translation>
    </message>
    <message>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation>Модели находятся за пределами стола. Продолжить нарезку?</translation>
    </message>
    <message>
        <source>The model has been repaired.</source>
        <translation>Модель исправлена.</translation>
    </message>
    <message>
        <source>The Wiping Tower is off the platform, do you want to continue slicing?</source>
        <translation>Черновая башня находится за пределами стола. Продолжить нарезку?</translation>
    </message>
    <message>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation>Нет плоскости разреза. Сначала нарисуйте плоскость мышью, затем воспользуйтесь функцией «Разрезать».</translation>
    </message>
    <message>
        <source>No firmware available.</source>
        <translation>Нет доступной прошивки.</translation>
    </message>
    <message>
        <source>No machine available.</source>
        <translation>Нет доступных принтеров.</translation>
    </message>
    <message>
        <source>No machine available, please connect %1 with USB before use &quot;Update Firmware&quot; function.</source>
        <translation>Нет доступных принтеров. Перед использованием функции «Обновить прошивку» подключите %1 по USB.</translation>
    </message>
    <message>
        <source>Printing one at a time does not support to use both extruders.</source>
        <translation>Поочередная печать не поддерживает использование обоих экструдеров.</translation>
    </message>
    <message>
        <source>Printing one at a time does not support to pause at heights.</source>
        <translation>Поочередная печать не поддерживает паузы на заданной высоте.</translation>
    </message>
    <message>
        <source>Printing one at a time does not support Wiping Tower.</source>
        <translation>Поочередная печать не поддерживает черновую башню.</translation>
    </message>
    <message>
        <source>Printing one at a time does not support Wall.</source>
        <translation>Поочередная печать не поддерживает стенку.</translation>
    </message>
    <message>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation>Файл отсутствует, или не найдено приложение, чтобы открыть файл %1.</translation>
    </message>
    <message>
        <source>Open image failed!</source>
        <translation>Не удалось открыть изображение!</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>Недостаточно памяти!</translation>
    </message>
    <message>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation>Недостаточно памяти! Попробуйте освободить память командой [Правка]--[Очистить историю отмены].</translation>
    </message>
    <message>
        <source>Pre-extrusions of models will overlap. Please make space between models bigger.</source>
        <translation>Предварительные экструзии моделей будут перекрываться. Увеличьте расстояние между моделями.</translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Профиль с таким именем уже существует.</translation>
    </message>
    <message>
        <source>Raft is suggested to add when printing under mirror/duplicate mode to guarantee the success rate. Would you like to add a Raft?</source>
        <translation>При печати в зеркальном режиме или режиме дублирования рекомендуется добавить подложку для надежности печати. Добавить подложку?</translation>
    </message>
    <message>
        <source>A Raft or Brim is suggested for fixing Treelike Supports onto the plate. Would you like to add a Raft or Brim?</source>
        <translation>Для крепления древовидных поддержек к столу рекомендуется подложка или кайма. Добавить подложку или кайму?</translation>
    </message>
    <message>
        <source>A Raft or Brim is suggested for fixing Walls onto the plate. Would you like to add a Raft or Brim ?</source>
        <translation>Для крепления стенок к столу рекомендуется подложка или кайма. Добавить подложку или кайму?</translation>
    </message>
    <message>
        <source>Add wall or not? Suggest that add wall to scrape oozing from idle extruder in dual extrusion printing.</source>
        <translation>Добавить стенку? При печати двумя экструдерами рекомендуется добавить стенку, которая снимает подтеки с неактивного экструдера.</translation>
    </message>
    <message>
        <source>Dual-extrusion models will not print correctly on a single-extruder printer. Convert to print with a single extruder?</source>
        <translation>Модели для двойной экструзии не будут правильно напечатаны на принтере с одним экструдером. Преобразовать их для печати одним экструдером?</translation>
    </message>
    <message>
        <source>This printer cannot support dual extruder working independently, convert to print with a single extruder?</source>
        <translation>Этот принтер не поддерживает независимую работу двух экструдеров. Преобразовать для печати одним экструдером?</translation>
    </message>
    <message>
        <source>Different types of supports cannot exist at the same time, do you want to delete existing supports then change supports type?</source>
        <translation>Разные типы поддержек не могут существовать одновременно. Удалить существующие поддержки и сменить тип поддержек?</translation>
    </message>
    <message>
        <source>Save changes to this file before closing?</source>
        <translation>Сохранить изменения в этом файле перед закрытием?</translation>
    </message>
    <message>
        <source>Rafts of models will overlap. Please make space between models bigger.</source>
        <translation>Подложки моделей будут перекрываться. Увеличьте расстояние между моделями.</translation>
    </message>
    <message>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation>Не удалось удалить файл %1. Повторите попытку с другим именем файла.</translation>
    </message>
    <message>
        <source>Something went wrong during repairing model!</source>
        <translation>При исправлении модели произошла ошибка!</translation>
    </message>
    <message>
        <source>Error occurred when clearing motherboard!</source>
        <translation>При очистке материнской платы произошла ошибка!</translation>
    </message>
    <message>
        <source>Clear motherboard completed.</source>
        <translation>Очистка материнской платы завершена.</translation>
    </message>
    <message>
        <source>Save file failed</source>
        <translation>Не удалось сохранить файл</translation>
    </message>
    <message>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation>Имя %1 достигает предела в 36 байт. Сократите его и загрузите файл заново перед печатью.</translation>
    </message>
    <message>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation>Имя файла длиннее 36 байт — предела для отправки на 3D-принтер по USB или Wi-Fi. Сократить имя до %1?</translation>
    </message>
    <message>
        <source>Something went wrong during sending firmware!</source>
        <translation>При отправке прошивки произошла ошибка!</translation>
    </message>
    <message>
        <source>Something went wrong during sending printing file!</source>
        <translation>При отправке файла печати произошла ошибка!</translation>
    </message>
    <message>
        <source>Something went wrong during slicing!</source>
        <translation>При нарезке произошла ошибка!</translation>
    </message>
    <message>
        <source>You are running the latest version of Quovin 3D Slicer.</source>
        <translation>У вас установлена последняя версия Quovin 3D Slicer.</translation>
    </message>
    <message>
        <source>A new version of Quovin 3D Slicer is available, would you like to download?</source>
        <translation>Доступна новая версия Quovin 3D Slicer. Загрузить ее?</translation>
    </message>
    <message>
        <source>The value of start layer need smaller than end layer.</source>
        <translation>Начальный слой должен быть меньше конечного.</translation>
    </message>
    <message>
        <source>Quovin 3D Slicer 3.24.0 stop support Quovin 3D Varrow, please download the latest DLP Slicing Software at www.quovin3d.example.</source>
        <translation>Quovin 3D Slicer 3.24.0 больше не поддерживает Quovin 3D Varrow. Загрузите последнюю версию программы нарезки для DLP на сайте www.quovin3d.example.</translation>
    </message>
    <message>
        <source>Supports being out of the printing range after horizontal extension, continue slicing or not?</source>
        <translation>После горизонтального расширения поддержки выходят за пределы области печати. Продолжить нарезку?</translation>
    </message>
    <message>
        <source>Last task is in progress, pending...</source>
        <translation>Выполняется предыдущая задача, ожидание...</translation>
    </message>
    <message>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation>На TF-карте принтера нет свободного места.</translation>
    </message>
    <message>
        <source>The thickness of top/bottom layer is too thin to print well (%1mm/%2mm), do you want to slice?</source>
        <translation>Верхний/нижний слой слишком тонкий для качественной печати (%1mm/%2mm). Нарезать?</translation>
    </message>
    <message>
        <source>Update firmware task is in progress, pending...</source>
        <translation>Идет обновление прошивки, ожидание...</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>Неизвестная ошибка!</translation>
    </message>
    <message>
        <source>Dual-extrusion gcode can&apos;t print on a single-extruder printer.</source>
        <translation>G-code для двойной экструзии нельзя напечатать на принтере с одним экструдером.</translation>
    </message>
    <message>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation>Видеокарта поддерживает только старые версии OpenGL. Рекомендуется обновить драйвер до версии с поддержкой OpenGL 2.1 или выше.</translation>
    </message>
    <message>
        <source>This printer cannot support dual extruder working independently, being unable to print this gcode.</source>
        <translation>Этот принтер не поддерживает независимую работу двух экструдеров и не может напечатать этот G-code.</translation>
    </message>
    <message>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation>Для моделей с поддержками функция «Поверхностью на стол» недоступна.</translation>
    </message>
    <message>
        <source>All connections need to be disconnected first before updating the firmware. Do you want to disconnect all connections?</source>
        <translation>Перед обновлением прошивки нужно отключить все подключения. Отключить все подключения?</translation>
    </message>
    <message>
        <source>Use support in printing Vase models, may lead to printing failure because of the possible dangling internal support, continue to slice?</source>
        <translation>Поддержки при печати моделей в режиме вазы могут привести к сбою печати из-за висящих внутренних поддержек. Продолжить нарезку?</translation>
    </message>
    <message>
        <source>The filename is too long to show on %1 (30 bytes), shorten the name to &quot;%2&quot;?</source>
        <translation>Имя файла слишком длинное для отображения на %1 (30 байт). Сократить имя до «%2»?</translation>
    </message>
    <message>
        <source>Are you sure to stop printing?</source>
        <translation>Вы действительно хотите остановить печать?</translation>
    </message>
    <message>
        <source>Please upgrade to the High Speed suite and firmware version 3.0.</source>
        <translation>Обновитесь до комплекта High Speed и прошивки версии 3.0.</translation>
    </message>
    <message>
        <source>Model cannot be split.</source>
        <translation>Модель нельзя разделить.</translation>
    </message>
    <message>
        <source>Feedback title can not be blank.</source>
        <translation>Заголовок отзыва не может быть пустым.</translation>
    </message>
    <message>
        <source>Feedback content can not be blank.</source>
        <translation>Текст отзыва не может быть пустым.</translation>
    </message>
    <message>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation>Заголовок отзыва слишком длинный; предел в байтах: %1.</translation>
    </message>
    <message>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation>Текст отзыва слишком длинный; предел в байтах: %1.</translation>
    </message>
    <message>
        <source>Can not attach more than %1 file.</source>
        <translation>Максимальное число вложенных файлов: %1.</translation>
    </message>
    <message>
        <source>Size of attached file can not exceed %1M.</source>
        <translation>Размер вложенного файла не может превышать %1M.</translation>
    </message>
    <message>
        <source>Errors occurred while sending feedback.</source>
        <translation>При отправке отзыва произошли ошибки.</translation>
    </message>
    <message>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation>Спасибо за ценное предложение, мы учтем его при доработке.</translation>
    </message>
    <message>
        <source>Are you sure to terminate sending feedback?</source>
        <translation>Прервать отправку отзыва?</translation>
    </message>
    <message>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Тип принтера можно изменить в строке меню: [Печать]-&gt;[Тип принтера].</translation>
    </message>
    <message>
        <source>Double click surface to touch build platform.</source>
        <translation>Дважды щелкните поверхность, чтобы положить ее на стол.</translation>
    </message>
    <message>
        <source>Two ranges of the per-layer setting &quot;%1&quot; share a layer. Please correct them before slicing.</source>
        <translation>Два диапазона послойной настройки «%1» содержат один и тот же слой. Исправьте их перед нарезкой.</translation>
    </message>
    <message>
        <source>Some of the file could not be read and was left out: %1 faces whose points are not numbers or lie out of range, and %2 lines that could not be read.</source>
        <translation>Часть файла не удалось прочитать, и она пропущена. Граней, точки которых не являются числами или выходят за допустимый диапазон: %1. Нечитаемых строк: %2.</translation>
    </message>
    <message>
        <source>Built-in slicing profiles could not be loaded; the slicing dialogs offer only those that could:</source>
        <translation>Не удалось загрузить встроенные профили нарезки; в окнах нарезки доступны только загруженные профили:</translation>
    </message>
    <message>
        <source>Disconnecting, please wait...</source>
        <translation>Отключение, подождите...</translation>
    </message>
    <message>
        <source>Connecting, please wait...</source>
        <translation>Подключение, пожалуйста, подождите...</translation>
    </message>
    <message>
        <source>Closing, please wait...</source>
        <translation>Закрытие, подождите...</translation>
    </message>
    <message>
        <source>The work has not ended yet. Please try again in a moment.</source>
        <translation>Работа ещё не завершена. Повторите попытку через некоторое время.</translation>
    </message>
    <message>
        <source>%1 was not saved: its folder does not allow new files, and a file is never written over in place, where a failed save would lose it. Please save to another folder.</source>
        <translation>Файл %1 не сохранён: в его папке нельзя создавать новые файлы, а перезаписывать файл на месте нельзя, так как при сбое сохранения он был бы потерян. Сохраните его в другую папку.</translation>
    </message>
    <message>
        <source>The slicing engine does not honour these settings; the job was sliced without them:
%1</source>
        <translation>Движок нарезки не поддерживает эти настройки; задание нарезано без них:
%1</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the file %1 cannot be written. The changes you make hold only until the program is closed.</source>
        <translation>Не удалось сохранить настройки: файл %1 недоступен для записи. Внесённые изменения будут действовать только до закрытия программы.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends before its last face, and %1 faces are missing from the model.</source>
        <translation>Файл неполный: он обрывается раньше последней грани. Граней, которых не хватает в модели: %1.</translation>
    </message>
    <message>
        <source>The Wiping Tower stands on a model or its supports and would be printed through it. Do you want to continue slicing?</source>
        <translation>Черновая башня стоит на модели или её поддержках и будет напечатана сквозь неё. Продолжить нарезку?</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>Не удалось прочитать изображение.</translation>
    </message>
    <message>
        <source>A size of the chosen shape is zero, negative or not a number. Enter sizes greater than zero.</source>
        <translation>Один из размеров выбранной формы равен нулю, отрицателен или не является числом. Введите размеры больше нуля.</translation>
    </message>
    <message>
        <source>The model is too small to carry the picture: make its width and depth larger.</source>
        <translation>Модель слишком мала для изображения: увеличьте её ширину и глубину.</translation>
    </message>
    <message>
        <source>The model is too low to carry the picture: make its height larger.</source>
        <translation>Модель слишком низкая для изображения: увеличьте её высоту.</translation>
    </message>
    <message>
        <source>The shape is too narrow to carry the picture around it: make its diameter larger.</source>
        <translation>Форма слишком узкая, чтобы обернуть её изображением: увеличьте диаметр.</translation>
    </message>
    <message>
        <source>The shape is too large: the picture around it would need more faces than one model can hold. Make its diameter smaller.</source>
        <translation>Форма слишком велика: изображение по окружности потребовало бы больше граней, чем может вместить одна модель. Уменьшите диаметр.</translation>
    </message>
    <message>
        <source>The solid end is as thick as the whole height: make the solid thickness smaller or the height larger.</source>
        <translation>Сплошной торец толщиной во всю высоту: уменьшите толщину сплошной части или увеличьте высоту.</translation>
    </message>
    <message>
        <source>The wall is as thick as the radius: make the base thickness smaller or the diameter larger.</source>
        <translation>Стенка толщиной с радиус: уменьшите толщину основания или увеличьте диаметр.</translation>
    </message>
    <message>
        <source>%1 part(s) could not be repaired and were kept as they were.</source>
        <translation>Частей, которые не удалось исправить и которые оставлены без изменений: %1.</translation>
    </message>
    <message>
        <source>The model has been repaired as far as possible, but it still has defects.</source>
        <translation>Модель исправлена, насколько это возможно, но в ней остались дефекты.</translation>
    </message>
    <message>
        <source>There is no free space left on the platform for the cut parts, so they stay where the model was.</source>
        <translation>На столе не осталось свободного места для разрезанных частей, поэтому они остаются там, где стояла модель.</translation>
    </message>
    <message>
        <source>Save changes to the slicing profile &quot;%1&quot;?</source>
        <translation>Сохранить изменения в профиле нарезки «%1»?</translation>
    </message>
    <message>
        <source>Defective model: %1</source>
        <translation>Модель с ошибками: %1</translation>
    </message>
    <message>
        <source>Some of the file could not be read and was left out: %1 faces whose points are not numbers or lie out of range.</source>
        <translation>Часть файла не удалось прочитать, и она пропущена. Граней, точки которых не являются числами или выходят за допустимый диапазон: %1.</translation>
    </message>
    <message>
        <source>Some of the file could not be read and was left out: %1 lines that could not be read.</source>
        <translation>Часть файла не удалось прочитать, и она пропущена. Нечитаемых строк: %1.</translation>
    </message>
    <message>
        <source>The slicer cannot slice these models: they reach beyond what the machine can print.</source>
        <translation>Эти модели нельзя нарезать: они выходят за пределы области, которую может напечатать принтер.</translation>
    </message>
    <message>
        <source>%1: %2 to %3 mm, beyond the plate&apos;s %4 to %5 mm</source>
        <translation>%1: от %2 до %3 mm, за пределами стола от %4 до %5 mm</translation>
    </message>
    <message>
        <source>Height: %1 mm, above the machine&apos;s %2 mm</source>
        <translation>Высота: %1 mm, выше %2 mm, доступных принтеру</translation>
    </message>
    <message>
        <source>Height: %1 mm, below the middle of the first layer at %2 mm</source>
        <translation>Высота: %1 mm, ниже середины первого слоя (%2 mm)</translation>
    </message>
    <message>
        <source>No update service is configured, so there is nowhere to look for a newer version.</source>
        <translation>Служба обновлений не настроена, поэтому искать новую версию негде.</translation>
    </message>
    <message>
        <source>No files are stored on the printer.</source>
        <translation>На принтере нет сохранённых файлов.</translation>
    </message>
    <message>
        <source>Do you want to pause printing?</source>
        <translation>Приостановить печать?</translation>
    </message>
    <message>
        <source>Nothing is printed between %1 and %2 mm; the parts above would print in the air.</source>
        <translation>Между %1 и %2 мм ничего не печатается; части выше будут печататься в воздухе.</translation>
    </message>
    <message>
        <source>The job has only %1 layers, so the print does not pause at these pause layers: %2</source>
        <translation>В задании всего %1 слоёв, поэтому печать не остановится на этих слоях паузы: %2</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Причина: %1</translation>
    </message>
    <message>
        <source>Another machine model</source>
        <translation>Другая модель принтера</translation>
    </message>
    <message>
        <source>Out of space</source>
        <translation>Нет места</translation>
    </message>
    <message>
        <source>Upload stopped</source>
        <translation>Передача остановлена</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Соединение потеряно</translation>
    </message>
    <message>
        <source>Waiting to send</source>
        <translation>Ожидает отправки</translation>
    </message>
    <message>
        <source>The job did not reach these printers:</source>
        <translation>Задание не дошло до этих принтеров:</translation>
    </message>
    <message>
        <source>Tick the printers that are to get the job.</source>
        <translation>Отметьте принтеры, которые должны получить задание.</translation>
    </message>
    <message>
        <source>None of the ticked printers is idle; a job goes to idle printers only.</source>
        <translation>Ни один из отмеченных принтеров не свободен; задание отправляется только свободным принтерам.</translation>
    </message>
    <message>
        <source>There is no job a printer can take.</source>
        <translation>Нет задания, которое может принять принтер.</translation>
    </message>
    <message>
        <source>The wiping tower cannot stand here: its base would reach beyond the platform. Click further inside the platform.</source>
        <translation>Здесь нельзя поставить черновую башню: её основание выйдет за пределы платформы. Щёлкните ближе к середине платформы.</translation>
    </message>
    <message>
        <source>The wiping tower cannot stand here: it would stand on a model or its supports. Click on free platform space.</source>
        <translation>Здесь нельзя поставить черновую башню: она окажется на модели или её поддержках. Щёлкните по свободному месту платформы.</translation>
    </message>
    <message>
        <source>Copies that found no free space on the platform: %1 of %2. They stand beside the platform.</source>
        <translation>Копии, которым не нашлось свободного места на платформе: %1 из %2. Они стоят рядом с платформой.</translation>
    </message>
    <message>
        <source>Models that did not fit on the platform: %1 of %2. They reach beyond it.</source>
        <translation>Модели, не поместившиеся на платформе: %1 из %2. Они выходят за её пределы.</translation>
    </message>
    <message>
        <source>The cut plane does not cross the selected models, so there is nothing to cut. Move the plane into the models.</source>
        <translation>Плоскость разреза не пересекает выбранные модели, поэтому разрезать нечего. Переместите плоскость внутрь моделей.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Папка %1 не существует.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>Имя файла слишком длинное.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 — это папка.</translation>
    </message>
    <message>
        <source>%1 cannot be written to.</source>
        <translation>Запись в %1 невозможна.</translation>
    </message>
    <message>
        <source>A mail address holds a line break or an angle bracket.</source>
        <translation>Адрес электронной почты содержит перевод строки или угловую скобку.</translation>
    </message>
    <message>
        <source>No mail server is configured: %1 is a placeholder.</source>
        <translation>Почтовый сервер не настроен: %1 — лишь заглушка.</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate cannot be trusted.</source>
        <translation>Сертификату почтового сервера нельзя доверять.</translation>
    </message>
    <message>
        <source>The mail server refused the request (reply %1).</source>
        <translation>Почтовый сервер отклонил запрос (ответ %1).</translation>
    </message>
    <message>
        <source>The mail server&apos;s answer could not be understood.</source>
        <translation>Не удалось разобрать ответ почтового сервера.</translation>
    </message>
    <message>
        <source>The mail server offers no encryption, so the password was not sent.</source>
        <translation>Почтовый сервер не поддерживает шифрование, поэтому пароль не был отправлен.</translation>
    </message>
    <message>
        <source>The mail server could not be reached within %1 ms.</source>
        <translation>Не удалось связаться с почтовым сервером за %1 мс.</translation>
    </message>
    <message>
        <source>The mail server did not answer within %1 ms.</source>
        <translation>Почтовый сервер не ответил за %1 мс.</translation>
    </message>
    <message>
        <source>Sending the message to the mail server timed out after %1 ms.</source>
        <translation>Отправка сообщения на почтовый сервер прервана по тайм-ауту через %1 мс.</translation>
    </message>
    <message>
        <source>The mail server refused the connection.</source>
        <translation>Почтовый сервер отклонил подключение.</translation>
    </message>
    <message>
        <source>The mail server&apos;s address could not be found.</source>
        <translation>Адрес почтового сервера не найден.</translation>
    </message>
    <message>
        <source>The mail server closed the connection.</source>
        <translation>Почтовый сервер закрыл подключение.</translation>
    </message>
    <message>
        <source>The connection to the mail server failed.</source>
        <translation>Не удалось подключиться к почтовому серверу.</translation>
    </message>
    <message>
        <source>The attached file %1 could not be read.</source>
        <translation>Не удалось прочитать вложенный файл %1.</translation>
    </message>
    <message>
        <source>Only values from %1 to %2 are possible; %3 is used.</source>
        <translation>Допустимы только значения от %1 до %2; используется %3.</translation>
    </message>
    <message>
        <source>Not a number: enter a value from %1 to %2.</source>
        <translation>Это не число: введите значение от %1 до %2.</translation>
    </message>
    <message>
        <source>Nothing of %3 is printed between %1 and %2 mm; the parts above would print in the air.</source>
        <translation>Из %3 между %1 и %2 мм ничего не печатается; части выше будут печататься в воздухе.</translation>
    </message>
    <message>
        <source>Nothing is printed between %1 and %2 mm; the parts above stand on supports there, apart from the parts below.</source>
        <translation>Между %1 и %2 мм ничего не печатается; части выше стоят там на поддержках, отдельно от частей ниже.</translation>
    </message>
    <message>
        <source>Nothing of %3 is printed between %1 and %2 mm; the parts above stand on supports there, apart from the parts below.</source>
        <translation>Из %3 между %1 и %2 мм ничего не печатается; части выше стоят там на поддержках, отдельно от частей ниже.</translation>
    </message>
    <message>
        <source>Rounded to %1, the nearest value this field can hold.</source>
        <translation>Округлено до %1 — ближайшего значения, которое может принять это поле.</translation>
    </message>
    <message>
        <source>%1 is not a valid network address.</source>
        <translation>%1 не является допустимым сетевым адресом.</translation>
    </message>
    <message>
        <source>%1 refused the connection: no printer accepts connections at this port.</source>
        <translation>%1 отклонил подключение: на этом порту ни один принтер не принимает подключения.</translation>
    </message>
    <message>
        <source>%1 did not answer. Check the address and that the printer is switched on and in this network.</source>
        <translation>%1 не ответил. Проверьте адрес, а также что принтер включён и находится в этой сети.</translation>
    </message>
    <message>
        <source>%1 accepted the connection but did not answer as a printer: check the port.</source>
        <translation>%1 принял подключение, но не ответил как принтер: проверьте порт.</translation>
    </message>
    <message>
        <source>File unreadable</source>
        <translation>Файл не читается</translation>
    </message>
    <message>
        <source>The print file %1 could not be read: %2</source>
        <translation>Не удалось прочитать файл печати %1: %2</translation>
    </message>
    <message>
        <source>The slicer cannot slice this print: it reaches beyond what the machine can print.</source>
        <translation>Эту печать нельзя нарезать: она выходит за пределы области, которую может напечатать принтер.</translation>
    </message>
    <message>
        <source>The wiping tower reaches beyond the plate.</source>
        <translation>Черновая башня выходит за пределы стола.</translation>
    </message>
    <message>
        <source>The raft around the wiping tower reaches beyond the plate.</source>
        <translation>Подложка вокруг черновой башни выходит за пределы стола.</translation>
    </message>
    <message>
        <source>The brim around the wiping tower reaches beyond the plate.</source>
        <translation>Кайма вокруг черновой башни выходит за пределы стола.</translation>
    </message>
    <message>
        <source>The skirt around the wiping tower reaches beyond the plate.</source>
        <translation>Юбка вокруг черновой башни выходит за пределы стола.</translation>
    </message>
    <message>
        <source>Beside the plate: %1</source>
        <translation>За пределами стола: %1</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Модели</translation>
    </message>
    <message>
        <source>Skirt or Brim</source>
        <translation>Юбка или кайма</translation>
    </message>
    <message>
        <source>The wiping tower cannot stand here: the raft, brim or skirt the slice lays around it would reach beyond the platform. Click further inside the platform.</source>
        <translation>Здесь нельзя поставить черновую башню: подложка, кайма или юбка, которые нарезка кладёт вокруг неё, выйдут за пределы платформы. Щёлкните ближе к середине платформы.</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message>
        <source>The picture has too few pixels for this shape: it is %1 x %2 pixels. Use a larger picture.</source>
        <translation>В изображении слишком мало пикселей для этой формы: его размер %1 x %2 пикселей. Используйте изображение побольше.</translation>
    </message>
    <message>
        <source>The web page %1 could not be opened: no web browser could be started.</source>
        <translation>Не удалось открыть веб-страницу %1: не удалось запустить веб-браузер.</translation>
    </message>
    <message>
        <source>Stopped reading</source>
        <translation>Не читает</translation>
    </message>
    <message>
        <source>The printer took nothing for %1 s.</source>
        <translation>Принтер ничего не принимал %1 с.</translation>
    </message>
    <message>
        <source>it kept changing while it was copied</source>
        <translation>он постоянно менялся во время копирования</translation>
    </message>
    <message>
        <source>(the part at X %1 to %2 mm, Y %3 to %4 mm)</source>
        <translation>(часть в X от %1 до %2 мм, Y от %3 до %4 мм)</translation>
    </message>
    <message>
        <source>Between %1 and %2 mm the parts above stand on supports alone.</source>
        <translation>Между %1 и %2 мм части выше стоят только на поддержках.</translation>
    </message>
    <message>
        <source>Nothing of %3 is printed between %1 and %2 mm; the parts above stand on supports alone.</source>
        <translation>Из %3 между %1 и %2 мм ничего не печатается; части выше стоят только на поддержках.</translation>
    </message>
    <message>
        <source>The purge line at Y %1 mm, from X %2 to %3 mm, runs under what the first layer prints, and would along the other edge of the plate too: the first layer prints over it. Move the models away from the front or back edge of the plate.</source>
        <translation>Линия очистки на Y %1 мм, от X %2 до %3 мм, проходит под тем, что печатает первый слой, и так же было бы у другого края платформы: первый слой печатается поверх неё. Отодвиньте модели от переднего или заднего края платформы.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was given up: a model it was chosen for is no longer on the platform.</source>
        <translation>«%1» не выполнено: модели, для которой была выбрана команда, больше нет на платформе.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was given up: a model it was chosen for was changed meanwhile.</source>
        <translation>«%1» не выполнено: модель, для которой была выбрана команда, за это время изменилась.</translation>
    </message>
    <message>
        <source>%1 cannot be found: it was moved or deleted since it was last opened.</source>
        <translation>%1 не найден: файл был перемещён или удалён после последнего открытия.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was given up: the platform was changed meanwhile.</source>
        <translation>«%1» не выполнено: платформа за это время изменилась.</translation>
    </message>
</context>
<context>
    <name>extruder</name>
    <message>
        <source>Right Cooling Temperature</source>
        <translation>Температура охлаждения (правый)</translation>
    </message>
    <message>
        <source>Left Cooling Temperature</source>
        <translation>Температура охлаждения (левый)</translation>
    </message>
</context>
<context>
    <name>material</name>
    <message>
        <source>Custom Material</source>
        <translation>Свой материал</translation>
    </message>
    <message>
        <source>Conductive PLA</source>
        <translation>Токопроводящий PLA</translation>
    </message>
    <message>
        <source>Flexible Filament</source>
        <translation>Гибкий пруток</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Дерево</translation>
    </message>
</context>
<context>
    <name>motor</name>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Выключить</translation>
    </message>
</context>
<context>
    <name>quality</name>
    <message>
        <source>Standard</source>
        <translation>Стандартное</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Детальное</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстрое</translation>
    </message>
</context>
<context>
    <name>raft</name>
    <message>
        <source>Margin</source>
        <translation>Отступ</translation>
    </message>
</context>
<context>
    <name>roll</name>
    <message>
        <source>Forward</source>
        <translation>Вперед</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>temp</name>
    <message>
        <source>Extruder Current</source>
        <translation>Сопло: текущая</translation>
    </message>
    <message>
        <source>Extruder Target</source>
        <translation>Сопло: заданная</translation>
    </message>
    <message>
        <source>Right Current</source>
        <translation>Правое: текущая</translation>
    </message>
    <message>
        <source>Right Target</source>
        <translation>Правое: заданная</translation>
    </message>
    <message>
        <source>Left Current</source>
        <translation>Левое: текущая</translation>
    </message>
    <message>
        <source>Left Target</source>
        <translation>Левое: заданная</translation>
    </message>
    <message>
        <source>Platform Current</source>
        <translation>Стол: текущая</translation>
    </message>
    <message>
        <source>Platform Target</source>
        <translation>Стол: заданная</translation>
    </message>
</context>
<context>
    <name>tip</name>
    <message>
        <source>Extruder&apos;s temperature during printing.</source>
        <translation>Температура экструдера во время печати.</translation>
    </message>
    <message>
        <source>Appropriate temperature of build plate can improve adhesion and help
large models avoid warping.</source>
        <translation>Подходящая температура стола улучшает адгезию и помогает
избежать коробления больших моделей.</translation>
    </message>
    <message>
        <source>The setting time for maintaining heat balance before starting printing,
when set to 0, the printer starts printing immediately when the get the
purpose tempurature.</source>
        <translation>Время выдержки для выравнивания температуры перед началом печати;
при значении 0 принтер начинает печать сразу после достижения
заданной температуры.</translation>
    </message>
    <message>
        <source>Set printing temperature according to different layers for better quality.</source>
        <translation>Задает температуру печати для разных слоев ради лучшего качества.</translation>
    </message>
    <message>
        <source>Select modules needed to control temperature when added, it will get work
during printing.</source>
        <translation>Выберите модули, температурой которых нужно управлять; после добавления
они действуют во время печати.</translation>
    </message>
    <message>
        <source>Include selected temperature control start layer.</source>
        <translation>Выбранный начальный слой управления температурой включается в диапазон.</translation>
    </message>
    <message>
        <source>Include selected temperature control end layer.</source>
        <translation>Выбранный конечный слой управления температурой включается в диапазон.</translation>
    </message>
    <message>
        <source>Thickness of each layer. The less thickness of layers, the more time
will be used and the better model will be printed.</source>
        <translation>Толщина каждого слоя. Чем тоньше слои, тем дольше
идет печать и тем качественнее получается модель.</translation>
    </message>
    <message>
        <source>When printed with thinner layers, comparative thicker bottom layer
could improve adhesion and tolerance for non-perfect build plates.</source>
        <translation>При печати тонкими слоями более толстый первый слой
улучшает адгезию и прощает неровности стола.</translation>
    </message>
    <message>
        <source>Base speed at which extruder moves during extrusion, which is the base
value of subsequent speeds counting.</source>
        <translation>Базовая скорость движения экструдера при экструзии; от этого значения
рассчитываются остальные скорости.</translation>
    </message>
    <message>
        <source>Speed at which extruder moves when not extruding filament.</source>
        <translation>Скорость движения экструдера, когда он не выдавливает пруток.</translation>
    </message>
    <message>
        <source>The minimum movement speed during extrusion.</source>
        <translation>Минимальная скорость движения во время экструзии.</translation>
    </message>
    <message>
        <source>To limit the print speed of first layer, which will help with adhesion.
When enabling Raft, this limit will not apply.</source>
        <translation>Ограничивает скорость печати первого слоя, что улучшает адгезию.
При включенной подложке это ограничение не действует.</translation>
    </message>
    <message>
        <source>To limit the travel speed of first layer, which will help with adhesion.
When enabling Raft, this limit will not apply.</source>
        <translation>Ограничивает скорость холостых перемещений на первом слое, что улучшает адгезию.
При включенной подложке это ограничение не действует.</translation>
    </message>
    <message>
        <source>Slow down first few layers settings, improve successful rate; If you set
the option to 3 layers, 3 0mm/s, the speed at the layer 2 to layer 4 will
be 30mm/s The first layer is not controlled by the command; When
setting to 0, the command would not take effect.</source>
        <translation>Замедляет первые слои, чтобы повысить надежность печати. Если задать
3 слоя и 30mm/s, скорость со 2-го по 4-й слой
составит 30mm/s. На первый слой настройка не влияет. При
значении 0 настройка не действует.</translation>
    </message>
    <message>
        <source>When enabling &quot;Slow down for overhangs&quot;, extrusion lines of the wall 
will be divided into several groups according to different overhang degrees. 
And lines with different overhang degrees will be mapped to different printing speeds.</source>
        <translation>При включенном «Замедлении на нависаниях» линии экструзии периметра 
делятся на несколько групп по степени нависания. 
Каждой степени нависания соответствует своя скорость печати.</translation>
    </message>
    <message>
        <source>Length of filament to be pulled back into nozzle before extruder
traveling or changing, which help prevent from stringing and oozing.</source>
        <translation>Длина прутка, втягиваемого в сопло перед холостым перемещением
или сменой экструдера; помогает избежать паутины и подтеков.</translation>
    </message>
    <message>
        <source>Used to reduce retraction, but stringing appears easily on top solid layer.
Choose &quot;No&quot; to avoid the issue.</source>
        <translation>Сокращает число ретрактов, но на верхнем сплошном слое легко появляется паутина.
Выберите «Нет», чтобы избежать этого.</translation>
    </message>
    <message>
        <source>Number of paths superimposed for building the shell, more paths make thicker shell.</source>
        <translation>Число наложенных друг на друга проходов, образующих периметр; чем больше проходов, тем толще периметр.</translation>
    </message>
    <message>
        <source>The maximum allowed overlap for perimeters inside a thin wall.</source>
        <translation>Максимально допустимое перекрытие периметров внутри тонкой стенки.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing outer-most perimeter.</source>
        <translation>Процент от базовой скорости печати для самого внешнего периметра.</translation>
    </message>
    <message>
        <source>To limit the print speed of outer-most perimeter.</source>
        <translation>Ограничивает скорость печати самого внешнего периметра.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing inner perimeters
which is visible when print done.</source>
        <translation>Процент от базовой скорости печати для внутренних периметров,
которые видны на готовой модели.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing inner perimeters
which is invisible when print done.</source>
        <translation>Процент от базовой скорости печати для внутренних периметров,
которые не видны на готовой модели.</translation>
    </message>
    <message>
        <source>Determines the rule of selecting layer start points.</source>
        <translation>Определяет правило выбора начальных точек слоев.</translation>
    </message>
    <message>
        <source>All layer start points are aligned as close as possible to specified XY location.</source>
        <translation>Начальные точки всех слоев выравниваются как можно ближе к заданному положению XY.</translation>
    </message>
    <message>
        <source>Priority use &quot;inner recess point&quot; as the start point, or use
&quot;closest to specific location&quot; as the start point.</source>
        <translation>В первую очередь начальной точкой служит «внутренняя вогнутая точка», иначе —
точка, «ближайшая к заданному месту».</translation>
    </message>
    <message>
        <source>Layer start points are randomly distributed all over the model.</source>
        <translation>Начальные точки слоев случайно распределяются по всей модели.</translation>
    </message>
    <message>
        <source>X-coordinate where all layer start points are aligned.</source>
        <translation>Координата X, к которой выравниваются начальные точки всех слоев.</translation>
    </message>
    <message>
        <source>Y-coordinate where all layer start points are aligned.</source>
        <translation>Координата Y, к которой выравниваются начальные точки всех слоев.</translation>
    </message>
    <message>
        <source>Allow to adjust start points location when needed, which select
a location as start point except &quot;closest to specific location&quot;.
Suggest to select &quot;No&quot; when printing upright reliefs.</source>
        <translation>Разрешает при необходимости смещать начальные точки, выбирая
начальную точку, отличную от «ближайшей к заданному месту».
При печати вертикальных рельефов рекомендуется выбрать «Нет».</translation>
    </message>
    <message>
        <source>Number of solid layers on the upper surface of model.</source>
        <translation>Число сплошных слоев на верхней поверхности модели.</translation>
    </message>
    <message>
        <source>Number of solid layers on the under surface of model.</source>
        <translation>Число сплошных слоев на нижней поверхности модели.</translation>
    </message>
    <message>
        <source>Determines the interior solidity of the model.</source>
        <translation>Определяет, насколько плотной будет внутренняя часть модели.</translation>
    </message>
    <message>
        <source>Determines the infill pattern for the interior of model. Hexagon infill is with the
highest strength while line infill is with the shortest print time. Triangle infill takes
slightly more time than line infill, but with more cohesiveness between layers.</source>
        <translation>Определяет шаблон заполнения внутренней части модели. Шестиугольное заполнение дает
наибольшую прочность, а линейное — наименьшее время печати. Треугольное печатается
чуть дольше линейного, но лучше связывает слои между собой.</translation>
    </message>
    <message>
        <source>
3D Infill is a 3D spiral infill shape, generally used when infilling density is lower,
and it is recommended to turn off combined infill function.</source>
        <translation>
3D-заполнение — объемное спиральное заполнение, обычно используемое при низкой плотности;
рекомендуется отключить функцию объединения заполнения.</translation>
    </message>
    <message>
        <source>The infill path direction of first layer (each triangle infill layer
has same path direction).</source>
        <translation>Направление траекторий заполнения первого слоя (у всех слоев
треугольного заполнения направление одинаковое).</translation>
    </message>
    <message>
        <source>The angle between two adjacent infill layers path.</source>
        <translation>Угол между траекториями заполнения двух соседних слоев.</translation>
    </message>
    <message>
        <source>Percentage of extrusion width that will overlap between infill and perimeters.</source>
        <translation>Процент ширины экструзии, на который заполнение перекрывает периметры.</translation>
    </message>
    <message>
        <source>It can be used to print the single layer model without seams. Under this circumstance,
the number of perimeter shells is constant to be 1, the density of infill is constant to be
0, and the number of top solid layers is default to be 0.</source>
        <translation>Служит для печати однослойных моделей без швов. В этом режиме
число периметров всегда равно 1, плотность заполнения всегда равна
0, а число верхних сплошных слоев по умолчанию равно 0.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing top and bottom solid infill.</source>
        <translation>Процент от базовой скорости печати для верхнего и нижнего сплошного заполнения.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing interior infill.</source>
        <translation>Процент от базовой скорости печати для внутреннего заполнения.</translation>
    </message>
    <message>
        <source>This option allows to combine the overlapped infill to speed up printing.
After combined, infill will be thicker while the thickness of perimeter keeps
unchanged. And the combined layer height of Solid Infill is suggested not
more than 0.2mm.</source>
        <translation>Эта опция объединяет перекрывающиеся слои заполнения, чтобы ускорить печать.
После объединения заполнение становится толще, а толщина периметров не
меняется. Рекомендуется, чтобы объединенная высота слоя сплошного заполнения не превышала
0,2mm.</translation>
    </message>
    <message>
        <source>This option allows to combine the overlapped infill to speed up printing.
After combined, infill will be thicker while the thickness of perimeter keeps
unchanged. And the combined layer height of Sparse Infill is suggested not
more than 0.36mm.</source>
        <translation>Эта опция объединяет перекрывающиеся слои заполнения, чтобы ускорить печать.
После объединения заполнение становится толще, а толщина периметров не
меняется. Рекомендуется, чтобы объединенная высота слоя разреженного заполнения не превышала
0,36mm.</translation>
    </message>
    <message>
        <source>When printing area of an layer is smaller than the threshold area, Quovin 3D Slicer
will not do the combined infilling in this layer, to increase the printing time of
this layer and make sure filament has cooled down before printing next layer.</source>
        <translation>Если площадь печати слоя меньше этого порога, Quovin 3D Slicer
не объединяет заполнение на этом слое, чтобы увеличить время его печати и
дать прутку остыть перед печатью следующего слоя.</translation>
    </message>
    <message>
        <source>At regular intervals layer, force several solid layers to make model more
solid. 0 means not activated.</source>
        <translation>Через заданный интервал слоев принудительно печатает несколько сплошных слоев, чтобы модель была
прочнее. 0 — функция отключена.</translation>
    </message>
    <message>
        <source>The number of solid layers force added.</source>
        <translation>Число принудительно добавляемых сплошных слоев.</translation>
    </message>
    <message>
        <source>Add adding infill layer control command, which is helpful for strengthening
intensity of materials partly according to the need of model design. Infill flowrate
control has specific setted flowrate from start layer to end layer.</source>
        <translation>Добавляет послойное управление заполнением, полезное для местного
усиления материала по требованиям конструкции модели. Управление задает
расход заполнения от начального до конечного слоя.</translation>
    </message>
    <message>
        <source>Increase the infill density for model reinforcement when the area or width
is smaller than the set value.</source>
        <translation>Увеличивает плотность заполнения для усиления модели там, где площадь или ширина
меньше заданного значения.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing linear supports.</source>
        <translation>Процент от базовой скорости печати для линейных поддержек.</translation>
    </message>
    <message>
        <source>Determines the minimum horizontal space between model and supports,
which makes supports easier to be removed.</source>
        <translation>Определяет минимальный горизонтальный зазор между моделью и поддержками,
чтобы поддержки было легче удалить.</translation>
    </message>
    <message>
        <source>Determines the vertical space between model and supports, which makes
supports easier to be removed.</source>
        <translation>Определяет вертикальный зазор между моделью и поддержками, чтобы
поддержки было легче удалить.</translation>
    </message>
    <message>
        <source>Determines the vertical space between Raft and supports, which makes
supports easier to remove.</source>
        <translation>Определяет вертикальный зазор между подложкой и поддержками, чтобы
поддержки было легче удалить.</translation>
    </message>
    <message>
        <source>Set path shape of linear support, polyline-shaped path is more beneficial for
support removal while grid-shaped path support structure is more stable.</source>
        <translation>Задает форму траекторий линейной поддержки: ломаная облегчает
удаление поддержки, а сетка дает более устойчивую структуру.</translation>
    </message>
    <message>
        <source>Set support path density, the larger path density makes more stable
support, but longer printing time and more filament consumption as well.</source>
        <translation>Задает плотность траекторий поддержки: чем она выше, тем устойчивее
поддержка, но тем дольше печать и больше расход прутка.</translation>
    </message>
    <message>
        <source>Determines the space between adjacent support paths. Smaller space give finer
surface supported, but take more time to print and against to supports removing.</source>
        <translation>Определяет шаг между соседними траекториями поддержки. Меньший шаг дает более
гладкую опорную поверхность, но удлиняет печать и затрудняет удаление поддержек.</translation>
    </message>
    <message>
        <source>The angle between support printing path and the first layer infill printing path.</source>
        <translation>Угол между траекториями поддержки и траекториями заполнения первого слоя.</translation>
    </message>
    <message>
        <source>Setting higher thickness to get the more solid support, while lower thickness
result in easy-remove support.</source>
        <translation>Большая толщина дает более прочную поддержку, а меньшая —
поддержку, которую легко удалить.</translation>
    </message>
    <message>
        <source>Solid top of linear supports will improve printing quality of interface between
model and supports, but makes supports harder to remove.</source>
        <translation>Сплошной верх линейных поддержек улучшает качество контакта между
моделью и поддержками, но поддержки труднее удалить.</translation>
    </message>
    <message>
        <source>Extend the supports horizontally to avoid the lack of supports at the edge of the model.</source>
        <translation>Расширяет поддержки по горизонтали, чтобы у края модели не оставалось участков без поддержки.</translation>
    </message>
    <message>
        <source>Print ountline of line support region or not? Print outline to aviod the problem
of incomplete region with line support, otherwise it is better to strip support.</source>
        <translation>Печатать контур области линейной поддержки? Контур предотвращает неполные
участки линейной поддержки, без него поддержку легче отделить.</translation>
    </message>
    <message>
        <source>The addition of a support base plate helps stabilize support printing.</source>
        <translation>Основание поддержки помогает сделать ее печать устойчивой.</translation>
    </message>
    <message>
        <source>The greater the density of the bottom valve, the stronger and stronger it takes, the longer the printing time required.</source>
        <translation>Чем выше плотность основания, тем оно прочнее, но тем дольше печать.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing treelike support.</source>
        <translation>Процент от базовой скорости печати для древовидной поддержки.</translation>
    </message>
    <message>
        <source>Number of paths superimposed for building treelike support shell.
More paths will generate a thicker skin.</source>
        <translation>Число наложенных друг на друга проходов, образующих оболочку древовидной поддержки.
Чем больше проходов, тем толще оболочка.</translation>
    </message>
    <message>
        <source>Auto setup Z Hop parameters. Lift the extruder or lower the platform
when the extruder is traveling, to avoid the tree support from being
knocked down by the extruder.</source>
        <translation>Автоматически настраивает подъем по Z. Поднимает экструдер или опускает стол
во время холостых перемещений, чтобы экструдер не сбил
древовидную поддержку.</translation>
    </message>
    <message>
        <source>Creates a raft below the model which can help with adhesion and tolerance for non-perfect build plates.</source>
        <translation>Создает под моделью подложку, которая улучшает адгезию и прощает неровности стола.</translation>
    </message>
    <message>
        <source>Raft offset from the outline of the model&apos;s first layer.</source>
        <translation>Отступ подложки от контура первого слоя модели.</translation>
    </message>
    <message>
        <source>Determines the vertical space between model and raft, which makes raft easier to be removed.</source>
        <translation>Определяет вертикальный зазор между моделью и подложкой, чтобы подложку было легче удалить.</translation>
    </message>
    <message>
        <source>Set the extrusion ratio for the first layer; the higher the extrusion ratio,
the better the first layer and the more difficult for the raft to be removed.</source>
        <translation>Задает коэффициент экструзии первого слоя; чем он выше,
тем лучше первый слой и тем труднее удалить подложку.</translation>
    </message>
    <message>
        <source>Limits the print speed of the first layer above raft to make models stick to raft better.</source>
        <translation>Ограничивает скорость печати первого слоя над подложкой, чтобы модели лучше к ней прилипали.</translation>
    </message>
    <message>
        <source>Higher bottom layer height will improve adhesion for non-perfect build plates.
When build plate temperature is high, the thicker raft also has better insulation.</source>
        <translation>Более высокий нижний слой улучшает адгезию на неровном столе.
При высокой температуре стола толстая подложка еще и лучше изолирует.</translation>
    </message>
    <message>
        <source>Wider bottom path width makes it easier to paste raft to the build plate,
but the wider path requires the lower printing speed.</source>
        <translation>Более широкая нижняя траектория облегчает прилипание подложки к столу,
но требует меньшей скорости печати.</translation>
    </message>
    <message>
        <source>The higher filling density, the more stable the raft will paste to build
plate, the longer printing time.</source>
        <translation>Чем выше плотность заполнения, тем прочнее подложка держится на
столе и тем дольше печать.</translation>
    </message>
    <message>
        <source>The higher layer height, the wider extrusion, the slower printing speed
should be chosen, or extruder will not be able to extrusion in time.</source>
        <translation>Чем больше высота слоя и ширина экструзии, тем ниже нужно выбирать
скорость печати, иначе экструдер не будет успевать выдавливать пруток.</translation>
    </message>
    <message>
        <source>The thickness of middle raft (transition layers).</source>
        <translation>Толщина средней части подложки (переходные слои).</translation>
    </message>
    <message>
        <source>The layers of middle raft (transition layers).</source>
        <translation>Число слоев средней части подложки (переходные слои).</translation>
    </message>
    <message>
        <source>The lower printing speed, the easier to paste transition layer on bottom layer,
the more printing time it will take.</source>
        <translation>Чем ниже скорость печати, тем лучше переходный слой ложится на нижний слой,
но тем дольше печать.</translation>
    </message>
    <message>
        <source>The thickness of raft top solid layers.</source>
        <translation>Толщина верхних сплошных слоев подложки.</translation>
    </message>
    <message>
        <source>The layers of top raft, when build plate temperature is higher than %1,
it is recommended to print more layers to improve the thermal insulation.</source>
        <translation>Число верхних слоев подложки; если температура стола выше %1,
рекомендуется печатать больше слоев для лучшей теплоизоляции.</translation>
    </message>
    <message>
        <source>The lower speed, the better surface finish the top raft will have, the
longer printing time.</source>
        <translation>Чем ниже скорость, тем лучше качество поверхности верха подложки,
но тем дольше печать.</translation>
    </message>
    <message>
        <source>Print an extra extrusion path before model printing for stable extrusion later.</source>
        <translation>Печатает дополнительную траекторию экструзии перед моделью, чтобы дальше экструзия шла стабильно.</translation>
    </message>
    <message>
        <source>Determines the spacing between pre-extrusion path and the outline of the model&apos;s first layer.</source>
        <translation>Определяет расстояние между траекторией предварительной экструзии и контуром первого слоя модели.</translation>
    </message>
    <message>
        <source>Determines the length of pre-extrusion path.</source>
        <translation>Определяет длину траектории предварительной экструзии.</translation>
    </message>
    <message>
        <source>Speed at which the filament is pre-extruded.</source>
        <translation>Скорость предварительной экструзии прутка.</translation>
    </message>
    <message>
        <source>Creates a wall around the model to scrape oozing from the idle extruder.
It&apos;s suggested to enable in dual extrusion printing.</source>
        <translation>Создает вокруг модели стенку, которая снимает подтеки с неактивного экструдера.
Рекомендуется включать при печати двумя экструдерами.</translation>
    </message>
    <message>
        <source>Number of paths superimposed for building wall. More paths will
generate a higher strength wall but take more print time.</source>
        <translation>Число наложенных друг на друга проходов, образующих стенку. Чем больше проходов,
тем прочнее стенка, но тем дольше печать.</translation>
    </message>
    <message>
        <source>Determines the spacing between model and wall.</source>
        <translation>Определяет расстояние между моделью и стенкой.</translation>
    </message>
    <message>
        <source>Speed at which the wall is printed.</source>
        <translation>Скорость печати стенки.</translation>
    </message>
    <message>
        <source>Expand the outline of model&apos;s bottom layers to a Brim which helps
anchor the edges of the model to the plate to avoid warping.</source>
        <translation>Расширяет контур нижних слоев модели в кайму, которая помогает
закрепить края модели на столе и избежать коробления.</translation>
    </message>
    <message>
        <source>The contact area between the model and the build plate. If the data
lower than this value, birm will be added automatically.</source>
        <translation>Площадь контакта модели со столом. Если она
меньше этого значения, кайма добавляется автоматически.</translation>
    </message>
    <message>
        <source>The width of Brim, the wider brim is, the more stable it will be
the longer it will take.</source>
        <translation>Ширина каймы: чем шире кайма, тем она устойчивее,
но тем дольше печать.</translation>
    </message>
    <message>
        <source>A smaller gap can improve the connection strength while
a larger gap will make disassembling easier.</source>
        <translation>Меньший зазор повышает прочность соединения, а
больший зазор облегчает отделение.</translation>
    </message>
    <message>
        <source>The more layer of Brim the better anchoring the edges of the model,
the harder to remove.</source>
        <translation>Чем больше слоев каймы, тем лучше закреплены края модели,
но тем труднее ее удалить.</translation>
    </message>
    <message>
        <source>Speed at which the Brim is printed.</source>
        <translation>Скорость печати каймы.</translation>
    </message>
    <message>
        <source>The width of extrusion path. The default value is 0.4mm which equals the diameter of nozzle.</source>
        <translation>Ширина траектории экструзии. По умолчанию 0,4mm — это диаметр сопла.</translation>
    </message>
    <message>
        <source>Determines the extrusion path resolution when model is over-detailed. The bigger the value is,
the lower path coordinate resolution is. However, the extrusion precision will be higher.</source>
        <translation>Определяет разрешение траекторий при избыточной детализации модели. Чем больше значение,
тем ниже разрешение координат траектории, но тем выше точность экструзии.</translation>
    </message>
    <message>
        <source>Extrusion multiplier for all extrusion movements.</source>
        <translation>Множитель экструзии для всех движений с экструзией.</translation>
    </message>
    <message>
        <source>Extrusion multiplier for the first layer extrusion movement.</source>
        <translation>Множитель экструзии для движений с экструзией на первом слое.</translation>
    </message>
    <message>
        <source>Go over the top surface one additional time, but this time extruding very
little material. This is meant to melt the plastic on top further, creating a
smoother surface. The pressure is the nozzle chamber is kept high so that
the creases in the surface are filled with material.</source>
        <translation>Еще раз проходит по верхней поверхности, выдавливая очень мало
материала. Это дополнительно расплавляет пластик сверху и делает
поверхность более гладкой. Давление в камере сопла остается высоким, чтобы
впадины поверхности заполнялись материалом.</translation>
    </message>
    <message>
        <source>Randomly jitter while printing the outer wall, so that the surface has a
rough and fuzzy look.</source>
        <translation>Случайно смещает сопло при печати внешнего периметра, чтобы поверхность выглядела
шероховатой и нечеткой.</translation>
    </message>
    <message>
        <source>Jitter only the parts&apos; outlines ans not the parts&apos; holes.</source>
        <translation>Смещения только на внешних контурах деталей, но не в отверстиях.</translation>
    </message>
    <message>
        <source>The width within which to jitter, It&apos;s advised to keep this below the outer
wall width, since the inner walls are unaltered.</source>
        <translation>Ширина зоны случайных смещений. Рекомендуется делать ее меньше ширины внешнего
периметра, поскольку внутренние периметры не меняются.</translation>
    </message>
    <message>
        <source>The average distance between the random points introduced on each line segment.
Note that the original points of the polygon are discarded, so a high smoothness
results in a reduction of the resolution, This value must be higher than half the Fuzzy
Skin Thickness.</source>
        <translation>Среднее расстояние между случайными точками, добавляемыми на каждом отрезке.
Исходные точки многоугольника отбрасываются, поэтому высокая гладкость
снижает разрешение. Значение должно быть больше половины Толщины
нечеткой поверхности.</translation>
    </message>
    <message>
        <source>This parameter refers to the nozzle&apos;s ability to extrude material in a given time.
Different materials have different parameters, and higher extrusion rates
allow for higher printing speeds.</source>
        <translation>Этот параметр отражает способность сопла выдавить материал за заданное время.
У разных материалов разные параметры, и больший расход
позволяет печатать на больших скоростях.</translation>
    </message>
    <message>
        <source>Set up the time to turn on the cooling fan.</source>
        <translation>Задает момент включения вентилятора обдува.</translation>
    </message>
    <message>
        <source>You can set different fan speed based on the different layer structure. Setting
air flow according to different model structure, improving cooling quality.</source>
        <translation>Можно задать разную скорость вентилятора для разной структуры слоев.
Поток воздуха по структуре модели улучшает качество охлаждения.</translation>
    </message>
    <message>
        <source>Set the status of cooling fan on the printer backboard.</source>
        <translation>Задает состояние вентилятора на задней панели принтера.</translation>
    </message>
    <message>
        <source>When the print area of one layer is less than the area threshold, printer will
slow down to ensure enough time for filament cooling.</source>
        <translation>Если площадь печати слоя меньше порога, принтер
замедляется, чтобы пруток успел остыть.</translation>
    </message>
    <message>
        <source>When the print area of one layer is less than the area threshold, printer will
delay printing to ensure enough time for filament cooling. Printer doesn&apos;t
delay printing for filament cooling if the Delay Area Threshold is 0.</source>
        <translation>Если площадь печати слоя меньше порога, принтер
делает задержку, чтобы пруток успел остыть. Принтер не
делает задержку для охлаждения, если Порог площади для задержки равен 0.</translation>
    </message>
    <message>
        <source>The maximum delay time for filament cooling.</source>
        <translation>Максимальное время задержки для охлаждения прутка.</translation>
    </message>
    <message>
        <source>Compensation model %1 axis size, set positive to enlarge height
and set negative to reduce height.</source>
        <translation>Компенсирует размер модели по оси %1: положительное значение увеличивает размер,
отрицательное — уменьшает.</translation>
    </message>
    <message>
        <source>Adjust extrusion paths to compensate printing error.</source>
        <translation>Корректирует траектории экструзии, чтобы компенсировать погрешности печати.</translation>
    </message>
    <message>
        <source>Adjust the model&apos;s outer diameter, set positive to enlarge dimension
and set negative to shrink dimension.</source>
        <translation>Корректирует внешний диаметр модели: положительное значение увеличивает размер,
отрицательное — уменьшает.</translation>
    </message>
    <message>
        <source>Adjust the model&apos;s inner diameter, set positive to enlarge dimension
and set negative to shrink dimension.</source>
        <translation>Корректирует внутренний диаметр модели: положительное значение увеличивает размер,
отрицательное — уменьшает.</translation>
    </message>
    <message>
        <source>Speed at which the Wiping Tower is printed.</source>
        <translation>Скорость печати черновой башни.</translation>
    </message>
    <message>
        <source>Using the bottom up branch of Post to support model, it&apos;s suited to
support the irregular surface, less filament consumption.</source>
        <translation>Поддерживает модель ветвями стоек, растущими снизу вверх; подходит
для неровных поверхностей, расход прутка меньше.</translation>
    </message>
    <message>
        <source>Using pillar to identify the support area, those area will generate
linear supports after slice done, it&apos;s suited to support flat surface
with large area, more filament consumption.</source>
        <translation>Колонны отмечают область поддержки, где после нарезки
создаются линейные поддержки; подходит для плоских поверхностей
большой площади, расход прутка больше.</translation>
    </message>
    <message>
        <source>The parameters used to judge whether the model surface need to generate
the supports. The higher the value, the less the supports.</source>
        <translation>Параметр, по которому решается, нужны ли поверхности модели
поддержки. Чем больше значение, тем меньше поддержек.</translation>
    </message>
    <message>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation>Диаметр стойки поддержки: чем больше диаметр,
тем прочнее стойка, но тем труднее ее удалить.</translation>
    </message>
    <message>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation>Диаметр основания стойки: чем он больше, тем лучше
поддержки держатся на столе, но тем труднее их удалить.</translation>
    </message>
    <message>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation>Высота утолщенной части у основания поддержки: чем выше
основание, тем прочнее низ поддержки, но тем труднее ее удалить.</translation>
    </message>
    <message>
        <source>Used to identify the widen of the support area of the pillar, the smaller
size of pillar the finer the area identification, the longer the time automatic
 support and slice, and against to manually add or delete.</source>
        <translation>Задает ширину области поддержки, отмечаемой колонной: чем меньше
колонна, тем точнее область, но тем дольше автоподдержки
 и нарезка, и тем сложнее добавлять или удалять поддержки вручную.</translation>
    </message>
    <message>
        <source>Only create the supports contact with the build plate.</source>
        <translation>Создает только поддержки, опирающиеся на стол.</translation>
    </message>
    <message>
        <source>After finished cutting,the new model will be in their original position,
won&apos;t be shifted automatically anymore.</source>
        <translation>После разрезания новые модели остаются на исходном месте
и больше не сдвигаются автоматически.</translation>
    </message>
    <message>
        <source>Optimized effect of tool path and shorten the span of tool path to
improve the effect of floating printing.</source>
        <translation>Оптимизирует траекторию инструмента и сокращает ее пролеты, чтобы
улучшить печать над пустотой.</translation>
    </message>
    <message>
        <source>When the floating area is less than the specified threshold area,
bridge function is not available.</source>
        <translation>Если площадь над пустотой меньше заданного порога,
функция мостов не применяется.</translation>
    </message>
    <message>
        <source>The ratio of the bridge print speed to the reference speed.</source>
        <translation>Отношение скорости печати мостов к опорной скорости.</translation>
    </message>
    <message>
        <source>Lift the extruder or lower the platform when traveling to avoid
the extruder from bumping into the model.</source>
        <translation>Поднимает экструдер или опускает стол при холостых перемещениях, чтобы
экструдер не задевал модель.</translation>
    </message>
    <message>
        <source>The height at which the extruder is lifted or the platform is
lowered when the extruder is traveling.</source>
        <translation>Высота, на которую поднимается экструдер или опускается
стол при холостом перемещении экструдера.</translation>
    </message>
    <message>
        <source>When the traveling distance is less than the specified value,
the Z Hop is not performed.</source>
        <translation>Если расстояние перемещения меньше заданного значения,
подъем по Z не выполняется.</translation>
    </message>
    <message>
        <source>Print one model completely and then print the next one. It can reduce the stringing
caused by the nozzle moving back and forth between models.</source>
        <translation>Печатает одну модель целиком, а затем следующую. Уменьшает паутину
от перемещений сопла между моделями.</translation>
    </message>
    <message>
        <source>Maximum distance from the nozzle center to the extruder border. 
In order to avoid the collision between the extruder and models, 
model spacing must be greater than this distance. If raft or brim
is enabled, the model spacing needs to be additionally increased 
by the maximum width of raft or brim.</source>
        <translation>Максимальное расстояние от центра сопла до края экструдера. 
Чтобы экструдер не столкнулся с моделями, 
расстояние между моделями должно быть больше этого значения. Если включена подложка
или кайма, расстояние между моделями нужно дополнительно увеличить 
на максимальную ширину подложки или каймы.</translation>
    </message>
    <message>
        <source>The minimum distance from the bottom of the nozzle to the Y-axis screw. 
In order to avoid the collision between the gantry and models, only one
model is allowed to exceed this height.</source>
        <translation>Минимальное расстояние от низа сопла до ходового винта оси Y. 
Чтобы портал не столкнулся с моделями, только одна
модель может быть выше этого значения.</translation>
    </message>
    <message>
        <source>Model File</source>
        <translation>Файл модели</translation>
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
