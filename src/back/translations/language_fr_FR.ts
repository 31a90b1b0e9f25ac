<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Step up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor at %1, %2, color: %3
Press ESC to cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick Screen Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>What&apos;s This?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are sure you want to delete &apos;%1&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>count</name>
    <message>
        <source>Layers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cut</name>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>def</name>
    <message>
        <source>About Quovin 3D Slicer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quovin 3D Slicer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight Estimation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert image to stl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Gallery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-Machine Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Board Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Motherboard Completely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save New Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a file for loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select type of Machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a path for saving file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Current Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slice Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supports Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear recent connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty Undo-Stack</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wiping Tower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect All Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nozzle Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Model Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Model Slice Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Steep Overhang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Overhang Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Homing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homing All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homing X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homing Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homing Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Selected Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Selected Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Selected Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Right Extruder To Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Left Extruder To Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Platform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binding Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unbinding Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Platform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send GCode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Supports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Supports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make current position zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LED Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off LED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Brim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Raft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Slicing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Slicing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep parts in place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated Material Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estimated Material Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting image to stl...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cutting model...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating support structures...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clearing motherboard...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streaming printing file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending firmware...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slicing model...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repairing model...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split model...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Serial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address (port)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Occupied)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occupied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine Detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait for get file list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not obtained.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No machine connected,please connect first!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move To Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Extruder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Extruder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slice Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Height Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed Layer Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable Layer Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Layer Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perimeter Shells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Solid Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Solid Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill Density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combine Infill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Infill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum shell speed above the support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum infill speed above the support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Travel Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON (when first layer printed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON (while printing raft top)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extruder Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Extruder Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Extruder Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platform Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chamber Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chamber Preheat Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Control List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control Module</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow Down First Few Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Few Layers Max Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow Down For Overhangs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable &quot;Slow Down For Overhangs&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;75%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;50%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;25%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;10%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Speed When Enable Overhang Infill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Acceleration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exterior Shell Acceleration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interior Shell Acceleration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid Infill Acceleration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sparse Infill Acceleration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Travel Acceleration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retract Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Retract Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Retract Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extrude Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Extrude Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Extrude Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extra Restart Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Extra Restart Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Extra Restart Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retraction While Switch Extruder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infill Density Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Small Area Filling Reinforcement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle Between Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling Fan Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Cooling Fan Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Cooling Fan Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling Fan Default Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Cooling Fan Default Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Cooling Fan Default Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling Fan Control List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Cooling Fan Control List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Cooling Fan Control List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Fan Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fan For Model Cooling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed of Model Cooling Fan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Cooling Auxiliary Fan Control List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cool Down Inactive Extruder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heat up Ahead of Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ironing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Ironing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuzzy Skin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Fuzzy Skin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuzzy Skin Outside Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuzzy Skin Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuzzy Skin Point Dist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear Advance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>K Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Extruder K Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Extruder K Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Flow Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material Shrinkage Compensation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Compensation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Compensation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z Compensation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause At Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material Density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Print Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Layer Maximum Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Layer Maximum Travel Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retraction Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Extruder Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Extruder Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Extruder Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Extruder Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only Retract When Crossing Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shell Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>closest to specific location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inner recess point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>use random start points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Point Acceleration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Start Point Acceleration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Point Acceleration Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Extruder X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Extruder Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Extruder X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Extruder Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permit optimize start points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exterior Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exterior Maximum Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible Interior Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible Interior Max Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invisible Interior Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invisible Interior Max Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shell Print Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from inner to outer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from outer to inner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>anti-overrush deceleration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlap Perimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vase Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Top Solid Layer Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sparse Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Solid Combine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Sparse Combine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combine Area Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strength Infill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Extruder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space to Model (X/Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Setup Z Hop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space to Model (Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above Raft Extrusion Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Above Raft Maximum Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space to Raft (Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path Density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Solid Density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Expansion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raft Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raft Density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Raft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desired gap between object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-extrusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Pre-extrusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate Wall inside holes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Brim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fully Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable By Contact Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Contact Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brim Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate Brim inside holes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decelerate/Delay For Filament Cooling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deceleration Area Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay Area Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Delay Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back Fan Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Bridge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bridge Area Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path Precision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Layer Extrusion Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensional Adjustments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Adjustments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Compensation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal Compensation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z Hop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z Hop Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable When Cross Outline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z Hop Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z Hop Minimum Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequential Printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Sequential Printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nozzle Margin X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nozzle Margin Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Nozzle Margin X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Nozzle Margin Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Nozzle Margin X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Nozzle Margin Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gantry Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extruder Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jog Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jog Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continuous Jog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X/Y Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X Maximum Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y Maximum Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z Maximum Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z Minimum Switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filament Detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filament Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filament Loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filament Unoaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triggered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Triggered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stepper Motor Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Servo Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extruder Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor Speed (RPM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extrude Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature Plot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When Extruder and Platform are both need to heat up, Extruder will NOT heat up until Platform reach the given temperature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supports Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Treelike</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Linear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overhang Threshold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pillar Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touch Platform Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shell Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto layout newly-imported model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferred Extruder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates after start up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select model from the gallery:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model library is empty, please click &quot;Add&quot; button to add a model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add To Platform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a model for adding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canister</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Darker is thicker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lighter is thicker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equatorial Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Solid Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Solid Thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width (X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth (Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height (Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Ellipsoid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quovin 3D Slicer is a product of Quovin 3D. All rights reserved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Logs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback Content</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send log files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose attached files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending feedback now...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking network connection...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extruder Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine Name (32 Bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please update the firmware to the latest version on the printer, otherwise the machine name modification may fail.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only Current Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner Shell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer Shell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Travel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slice Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save To Local</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send To Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slice File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gcode Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current connection has been disconnected. Please re-select the current connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the machine type first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface to Platform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uniform Scaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Memory List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current camera is off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abnormal connection of camera 
 unable to display </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Print Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong during generating supports!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while accessing the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brims of models will overlap. Please make space between models bigger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to abort printing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing file is sending, do you want to abort?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dual extruder wiping tower cannot print correctly on the single extruder printer, do you want to delete wiping tower?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dual extruder wiping tower cannot print correctly under the Mirror or Duplicate mode, do you want to delete wiping tower?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete selected group?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tips:When deleting the group, all the machines in the group will also be deleted!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Running your extruder at a high temperature for a long time may damage the extruder (Over %1). Is it continuing to slice?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NOW extruder temperature is over %1 please make sure that the nozzle of printer is specific high-temperature nozzle; Otherwise it will cause damage to the 3D Printer. Is it continuing to slice?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The wiping tower number is be setted 2, but there is only one wiping tower added. Continuously slice for two extruders by using one wipper tower?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Supports will delete current supports, sure to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the model with treelike support is saved in %1 file, Quovin 3D Slicer will not able to distinguish between the original model and the support after being reloaded, which will eventually influence the printing quality. Are you sure you would do that?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the model with linear supports is saved as %1 format, the part will be saved without the supports. Are you sure you would do that?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please make sure there is a &quot;sys&quot; folder in the root directory in SD card when updating the firmware.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrading firmware might interrupt the printer&apos;s task, ensure your printer is in an idle state.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clearing motherboard might interrupt the printer&apos;s task, ensure your printer is in an idle state.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert image to stl failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong during Cutting model!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The device is not available, please check.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The extruder will collide with models when printing one at a time. Please make space between models bigger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new version of the firmware has been downloaded, you can upgrade it now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware has been uploaded, reboot your printer to complete the update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware has successfully uploaded to the printer. Please follow the directions on the printer&apos;s display to complete the upgrade.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The gantry will collide with models when printing one at a time. Please lower the models.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A group with this name already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile import failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile import completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid group name entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid profile name entered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setting of current layer repeats.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current layer data has been set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC or STEP or STP.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This machine is already connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine is busy, pending...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This machine has been occupied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine name can not be blank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The max number of group is 8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors has occured to the model. You can</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-axis print range is %1mm when printing with two extruders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue to slice or not when the model is out of the print range after enabling any of these functions (Raft, Support Horizontal Expansion, Fuzzy Skin, External Compensation, Material Shrinkage Compensation, Z Compensation or Z Hop)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The model has been repaired.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Wiping Tower is off the platform, do you want to continue slicing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No firmware available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No machine available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No machine available, please connect %1 with USB before use &quot;Update Firmware&quot; function.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing one at a time does not support to use both extruders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing one at a time does not support to pause at heights.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing one at a time does not support Wiping Tower.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing one at a time does not support Wall.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open image failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-extrusions of models will overlap. Please make space between models bigger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raft is suggested to add when printing under mirror/duplicate mode to guarantee the success rate. Would you like to add a Raft?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Raft or Brim is suggested for fixing Treelike Supports onto the plate. Would you like to add a Raft or Brim?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Raft or Brim is suggested for fixing Walls onto the plate. Would you like to add a Raft or Brim ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add wall or not? Suggest that add wall to scrape oozing from idle extruder in dual extrusion printing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dual-extrusion models will not print correctly on a single-extruder printer. Convert to print with a single extruder?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This printer cannot support dual extruder working independently, convert to print with a single extruder?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Different types of supports cannot exist at the same time, do you want to delete existing supports then change supports type?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to this file before closing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rafts of models will overlap. Please make space between models bigger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong during repairing model!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error occurred when clearing motherboard!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear motherboard completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save file failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong during sending firmware!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong during sending printing file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong during slicing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are running the latest version of Quovin 3D Slicer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new version of Quovin 3D Slicer is available, would you like to download?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value of start layer need smaller than end layer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quovin 3D Slicer 3.24.0 stop support Quovin 3D Varrow, please download the latest DLP Slicing Software at www.quovin3d.example.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supports being out of the printing range after horizontal extension, continue slicing or not?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last task is in progress, pending...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The thickness of top/bottom layer is too thin to print well (%1mm/%2mm), do you want to slice?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update firmware task is in progress, pending...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dual-extrusion gcode can&apos;t print on a single-extruder printer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This printer cannot support dual extruder working independently, being unable to print this gcode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All connections need to be disconnected first before updating the firmware. Do you want to disconnect all connections?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use support in printing Vase models, may lead to printing failure because of the possible dangling internal support, continue to slice?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The filename is too long to show on %1 (30 bytes), shorten the name to &quot;%2&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to stop printing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please upgrade to the High Speed suite and firmware version 3.0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model cannot be split.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback title can not be blank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback content can not be blank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not attach more than %1 file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size of attached file can not exceed %1M.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors occurred while sending feedback.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to terminate sending feedback?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double click surface to touch build platform.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two ranges of a per-layer setting share a layer. Please correct the per-layer settings before slicing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some of the file could not be read and was left out: %1 faces whose points are not numbers or lie out of range, and %2 lines that could not be read.</source>
    </message>
    <message>
        <source>Built-in slicing profiles could not be loaded; the slicing dialogs offer only those that could:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnecting, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The work has not ended yet. Please try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>extruder</name>
    <message>
        <source>Right Cooling Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Cooling Temperature</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>material</name>
    <message>
        <source>Custom Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conductive PLA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flexible Filament</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wood</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>motor</name>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quality</name>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>raft</name>
    <message>
        <source>Margin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>roll</name>
    <message>
        <source>Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>temp</name>
    <message>
        <source>Extruder Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extruder Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platform Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platform Target</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tip</name>
    <message>
        <source>Extruder&apos;s temperature during printing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appropriate temperature of build plate can improve adhesion and help
large models avoid warping.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setting time for maintaining heat balance before starting printing,
when set to 0, the printer starts printing immediately when the get the
purpose tempurature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set printing temperature according to different layers for better quality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select modules needed to control temperature when added, it will get work
during printing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include selected temperature control start layer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include selected temperature control end layer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness of each layer. The less thickness of layers, the more time
will be used and the better model will be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When printed with thinner layers, comparative thicker bottom layer
could improve adhesion and tolerance for non-perfect build plates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base speed at which extruder moves during extrusion, which is the base
value of subsequent speeds counting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed at which extruder moves when not extruding filament.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The minimum movement speed during extrusion.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To limit the print speed of first layer, which will help with adhesion.
When enabling Raft, this limit will not apply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To limit the travel speed of first layer, which will help with adhesion.
When enabling Raft, this limit will not apply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow down first few layers settings, improve successful rate; If you set
the option to 3 layers, 3 0mm/s, the speed at the layer 2 to layer 4 will
be 30mm/s The first layer is not controlled by the command; When
setting to 0, the command would not take effect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When enabling &quot;Slow down for overhangs&quot;, extrusion lines of the wall 
will be divided into several groups according to different overhang degrees. 
And lines with different overhang degrees will be mapped to different printing speeds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length of filament to be pulled back into nozzle before extruder
traveling or changing, which help prevent from stringing and oozing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used to reduce retraction, but stringing appears easily on top solid layer.
Choose &quot;No&quot; to avoid the issue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of paths superimposed for building the shell, more paths make thicker shell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximum allowed overlap for perimeters inside a thin wall.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing outer-most perimeter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To limit the print speed of outer-most perimeter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing inner perimeters
which is visible when print done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing inner perimeters
which is invisible when print done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Determines the rule of selecting layer start points.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All layer start points are aligned as close as possible to specified XY location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority use &quot;inner recess point&quot; as the start point, or use
&quot;closest to specific location&quot; as the start point.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer start points are randomly distributed all over the model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-coordinate where all layer start points are aligned.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y-coordinate where all layer start points are aligned.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow to adjust start points location when needed, which select
a location as start point except &quot;closest to specific location&quot;.
Suggest to select &quot;No&quot; when printing upright reliefs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of solid layers on the upper surface of model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of solid layers on the under surface of model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Determines the interior solidity of the model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Determines the infill pattern for the interior of model. Hexagon infill is with the
highest strength while line infill is with the shortest print time. Triangle infill takes
slightly more time than line infill, but with more cohesiveness between layers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
3D Infill is a 3D spiral infill shape, generally used when infilling density is lower,
and it is recommended to turn off combined infill function.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The infill path direction of first layer (each triangle infill layer
has same path direction).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The angle between two adjacent infill layers path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage of extrusion width that will overlap between infill and perimeters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It can be used to print the single layer model without seams. Under this circumstance,
the number of perimeter shells is constant to be 1, the density of infill is constant to be
0, and the number of top solid layers is default to be 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing top and bottom solid infill.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing interior infill.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This option allows to combine the overlapped infill to speed up printing.
After combined, infill will be thicker while the thickness of perimeter keeps
unchanged. And the combined layer height of Solid Infill is suggested not
more than 0.2mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This option allows to combine the overlapped infill to speed up printing.
After combined, infill will be thicker while the thickness of perimeter keeps
unchanged. And the combined layer height of Sparse Infill is suggested not
more than 0.36mm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When printing area of an layer is smaller than the threshold area, Quovin 3D Slicer
will not do the combined infilling in this layer, to increase the printing time of
this layer and make sure filament has cooled down before printing next layer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At regular intervals layer, force several solid layers to make model more
solid. 0 means not activated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of solid layers force added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add adding infill layer control command, which is helpful for strengthening
intensity of materials partly according to the need of model design. Infill flowrate
control has specific setted flowrate from start layer to end layer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase the infill density for model reinforcement when the area or width
is smaller than the set value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing linear supports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Determines the minimum horizontal space between model and supports,
which makes supports easier to be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Determines the vertical space between model and supports, which makes
supports easier to be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Determines the vertical space between Raft and supports, which makes
supports easier to remove.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set path shape of linear support, polyline-shaped path is more beneficial for
support removal while grid-shaped path support structure is more stable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set support path density, the larger path density makes more stable
support, but longer printing time and more filament consumption as well.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Determines the space between adjacent support paths. Smaller space give finer
surface supported, but take more time to print and against to supports removing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The angle between support printing path and the first layer infill printing path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting higher thickness to get the more solid support, while lower thickness
result in easy-remove support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid top of linear supports will improve printing quality of interface between
model and supports, but makes supports harder to remove.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extend the supports horizontally to avoid the lack of supports at the edge of the model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print ountline of line support region or not? Print outline to aviod the problem
of incomplete region with line support, otherwise it is better to strip support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The addition of a support base plate helps stabilize support printing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The greater the density of the bottom valve, the stronger and stronger it takes, the longer the printing time required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing treelike support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of paths superimposed for building treelike support shell.
More paths will generate a thicker skin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto setup Z Hop parameters. Lift the extruder or lower the platform
when the extruder is traveling, to avoid the tree support from being
knocked down by the extruder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creates a raft below the model which can help with adhesion and tolerance for non-perfect build plates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raft offset from the outline of the model&apos;s first layer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Determines the vertical space between model and raft, which makes raft easier to be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the extrusion ratio for the first layer; the higher the extrusion ratio,
the better the first layer and the more difficult for the raft to be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limits the print speed of the first layer above raft to make models stick to raft better.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Higher bottom layer height will improve adhesion for non-perfect build plates.
When build plate temperature is high, the thicker raft also has better insulation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wider bottom path width makes it easier to paste raft to the build plate,
but the wider path requires the lower printing speed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The higher filling density, the more stable the raft will paste to build
plate, the longer printing time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The higher layer height, the wider extrusion, the slower printing speed
should be chosen, or extruder will not be able to extrusion in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The thickness of middle raft (transition layers).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The layers of middle raft (transition layers).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lower printing speed, the easier to paste transition layer on bottom layer,
the more printing time it will take.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The thickness of raft top solid layers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The layers of top raft, when build plate temperature is higher than %1,
it is recommended to print more layers to improve the thermal insulation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lower speed, the better surface finish the top raft will have, the
longer printing time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print an extra extrusion path before model printing for stable extrusion later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Determines the spacing between pre-extrusion path and the outline of the model&apos;s first layer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Determines the length of pre-extrusion path.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed at which the filament is pre-extruded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creates a wall around the model to scrape oozing from the idle extruder.
It&apos;s suggested to enable in dual extrusion printing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of paths superimposed for building wall. More paths will
generate a higher strength wall but take more print time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Determines the spacing between model and wall.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed at which the wall is printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand the outline of model&apos;s bottom layers to a Brim which helps
anchor the edges of the model to the plate to avoid warping.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The contact area between the model and the build plate. If the data
lower than this value, birm will be added automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The width of Brim, the wider brim is, the more stable it will be
the longer it will take.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A smaller gap can improve the connection strength while
a larger gap will make disassembling easier.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The more layer of Brim the better anchoring the edges of the model,
the harder to remove.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed at which the Brim is printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The width of extrusion path. The default value is 0.4mm which equals the diameter of nozzle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Determines the extrusion path resolution when model is over-detailed. The bigger the value is,
the lower path coordinate resolution is. However, the extrusion precision will be higher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extrusion multiplier for all extrusion movements.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extrusion multiplier for the first layer extrusion movement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go over the top surface one additional time, but this time extruding very
little material. This is meant to melt the plastic on top further, creating a
smoother surface. The pressure is the nozzle chamber is kept high so that
the creases in the surface are filled with material.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Randomly jitter while printing the outer wall, so that the surface has a
rough and fuzzy look.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jitter only the parts&apos; outlines ans not the parts&apos; holes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The width within which to jitter, It&apos;s advised to keep this below the outer
wall width, since the inner walls are unaltered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The average distance between the random points introduced on each line segment.
Note that the original points of the polygon are discarded, so a high smoothness
results in a reduction of the resolution, This value must be higher than half the Fuzzy
Skin Thickness.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This parameter refers to the nozzle&apos;s ability to extrude material in a given time.
Different materials have different parameters, and higher extrusion rates
allow for higher printing speeds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set up the time to turn on the cooling fan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can set different fan speed based on the different layer structure. Setting
air flow according to different model structure, improving cooling quality.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the status of cooling fan on the printer backboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the print area of one layer is less than the area threshold, printer will
slow down to ensure enough time for filament cooling.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the print area of one layer is less than the area threshold, printer will
delay printing to ensure enough time for filament cooling. Printer doesn&apos;t
delay printing for filament cooling if the Delay Area Threshold is 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximum delay time for filament cooling.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compensation model %1 axis size, set positive to enlarge height
and set negative to reduce height.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust extrusion paths to compensate printing error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust the model&apos;s outer diameter, set positive to enlarge dimension
and set negative to shrink dimension.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust the model&apos;s inner diameter, set positive to enlarge dimension
and set negative to shrink dimension.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed at which the Wiping Tower is printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using the bottom up branch of Post to support model, it&apos;s suited to
support the irregular surface, less filament consumption.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using pillar to identify the support area, those area will generate
linear supports after slice done, it&apos;s suited to support flat surface
with large area, more filament consumption.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parameters used to judge whether the model surface need to generate
the supports. The higher the value, the less the supports.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used to identify the widen of the support area of the pillar, the smaller
size of pillar the finer the area identification, the longer the time automatic
 support and slice, and against to manually add or delete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only create the supports contact with the build plate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After finished cutting,the new model will be in their original position,
won&apos;t be shifted automatically anymore.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimized effect of tool path and shorten the span of tool path to
improve the effect of floating printing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the floating area is less than the specified threshold area,
bridge function is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ratio of the bridge print speed to the reference speed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lift the extruder or lower the platform when traveling to avoid
the extruder from bumping into the model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The height at which the extruder is lifted or the platform is
lowered when the extruder is traveling.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the traveling distance is less than the specified value,
the Z Hop is not performed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print one model completely and then print the next one. It can reduce the stringing
caused by the nozzle moving back and forth between models.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum distance from the nozzle center to the extruder border. 
In order to avoid the collision between the extruder and models, 
model spacing must be greater than this distance. If raft or brim
is enabled, the model spacing needs to be additionally increased 
by the maximum width of raft or brim.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The minimum distance from the bottom of the nozzle to the Y-axis screw. 
In order to avoid the collision between the gantry and models, only one
model is allowed to exceed this height.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>unit</name>
    <message>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>g</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>url</name>
    <message>
        <source>&lt;a href=&quot;https://www.quovin3d.example&quot;&gt;www.quovin3d.example</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
