<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Step up</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>Step &amp;down</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Select All</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Select Color</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>Hu&amp;e:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Sat:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Val:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Red:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>&amp;Green:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Bl&amp;ue:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>A&amp;lpha channel:</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>&amp;Basic colors</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>&amp;Custom colors</translation>
    </message>
    <message>
        <source>Cursor at %1, %2, color: %3
Press ESC to cancel</source>
        <translation>Cursor at %1, %2, color: %3
Press ESC to cancel</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Add to Custom Colors</translation>
    </message>
    <message>
        <source>Pick Screen Color</source>
        <translation>Pick Screen Color</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>What&apos;s This?</source>
        <translation>What&apos;s This?</translation>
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
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>All Files (*)</source>
        <translation>All Files (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Directories</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
File not found.
Please verify the correct file name was given.</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>My Computer</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Rename</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Show &amp;hidden files</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Parent Directory</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>List View</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detail View</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Files of type:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Directory:</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Directory not found.
Please verify the correct directory name was given.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</translation>
    </message>
    <message>
        <source>Are sure you want to delete &apos;%1&apos;?</source>
        <translation>Are sure you want to delete &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Could not delete directory.</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Recent Places</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>Find Directory</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Show </translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>New Folder</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;New Folder</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>&amp;Choose</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>File &amp;name:</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Create New Folder</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>All Files (*.*)</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
</context>
<context>
    <name>count</name>
    <message>
        <source>Layers</source>
        <translation>Layers</translation>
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
        <translation>About Quovin 3D Slicer</translation>
    </message>
    <message>
        <source>Quovin 3D Slicer</source>
        <translation>Quovin 3D Slicer</translation>
    </message>
    <message>
        <source>Connect All</source>
        <translation>Connect All</translation>
    </message>
    <message>
        <source>Connect Machine</source>
        <translation>Connect Machine</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>Control Panel</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Weight Estimation</source>
        <translation>Weight Estimation</translation>
    </message>
    <message>
        <source>Convert image to stl</source>
        <translation>Convert image to stl</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Machine Information</source>
        <translation>Machine Information</translation>
    </message>
    <message>
        <source>Model Gallery</source>
        <translation>Model Gallery</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Multi-Machine Control</source>
        <translation>Multi-Machine Control</translation>
    </message>
    <message>
        <source>On Board Preferences</source>
        <translation>On Board Preferences</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Reset Motherboard Completely</source>
        <translation>Reset Motherboard Completely</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Save New Profile</source>
        <translation>Save New Profile</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Select a file for loading</source>
        <translation>Select a file for loading</translation>
    </message>
    <message>
        <source>Select type of Machine</source>
        <translation>Select type of Machine</translation>
    </message>
    <message>
        <source>Select a path for saving file</source>
        <translation>Select a path for saving file</translation>
    </message>
    <message>
        <source>Select Current Connection</source>
        <translation>Select Current Connection</translation>
    </message>
    <message>
        <source>Slice Information</source>
        <translation>Slice Information</translation>
    </message>
    <message>
        <source>Supports Options</source>
        <translation>Supports Options</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Update Firmware</translation>
    </message>
    <message>
        <source>Set View</source>
        <translation>Set View</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>New Project</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Save Project</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>Load File...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Examples</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Recent Files</translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation>Clear recent files</translation>
    </message>
    <message>
        <source>Clear recent connections</source>
        <translation>Clear recent connections</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Empty Undo-Stack</source>
        <translation>Empty Undo-Stack</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation>Auto Layout All</translation>
    </message>
    <message>
        <source>Align Models</source>
        <translation>Align Models</translation>
    </message>
    <message>
        <source>Mirror Models</source>
        <translation>Mirror Models</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>Mirror X</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Mirror Y</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>Mirror Z</translation>
    </message>
    <message>
        <source>Repair Models</source>
        <translation>Repair Models</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Supports</translation>
    </message>
    <message>
        <source>Wiping Tower</source>
        <translation>Wiping Tower</translation>
    </message>
    <message>
        <source>Disconnect All Connection</source>
        <translation>Disconnect All Connection</translation>
    </message>
    <message>
        <source>Recent Connections</source>
        <translation>Recent Connections</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Machine Type</source>
        <translation>Machine Type</translation>
    </message>
    <message>
        <source>Nozzle Size</source>
        <translation>Nozzle Size</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Perspective</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>Orthographic</translation>
    </message>
    <message>
        <source>Home View</source>
        <translation>Home View</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Top View</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>Bottom View</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>Left View</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>Right View</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>Front View</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>Back View</translation>
    </message>
    <message>
        <source>Show Model Outline</source>
        <translation>Show Model Outline</translation>
    </message>
    <message>
        <source>Show Model Slice Outline</source>
        <translation>Show Model Slice Outline</translation>
    </message>
    <message>
        <source>Show Steep Overhang</source>
        <translation>Show Steep Overhang</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Enable/Disable</translation>
    </message>
    <message>
        <source>Set Overhang Threshold</source>
        <translation>Set Overhang Threshold</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Help Contents</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contact Us</translation>
    </message>
    <message>
        <source>Model Sharing</source>
        <translation>Model Sharing</translation>
    </message>
    <message>
        <source>&amp;Homing</source>
        <translation>&amp;Homing</translation>
    </message>
    <message>
        <source>Homing All</source>
        <translation>Homing All</translation>
    </message>
    <message>
        <source>Homing X</source>
        <translation>Homing X</translation>
    </message>
    <message>
        <source>Homing Y</source>
        <translation>Homing Y</translation>
    </message>
    <message>
        <source>Homing Z</source>
        <translation>Homing Z</translation>
    </message>
    <message>
        <source>Center Selected Models</source>
        <translation>Center Selected Models</translation>
    </message>
    <message>
        <source>Delete Selected Models</source>
        <translation>Delete Selected Models</translation>
    </message>
    <message>
        <source>Copy Selected Models</source>
        <translation>Copy Selected Models</translation>
    </message>
    <message>
        <source>Select All Models</source>
        <translation>Select All Models</translation>
    </message>
    <message>
        <source>Choose Right Extruder To Print</source>
        <translation>Choose Right Extruder To Print</translation>
    </message>
    <message>
        <source>Choose Left Extruder To Print</source>
        <translation>Choose Left Extruder To Print</translation>
    </message>
    <message>
        <source>Clear Platform</source>
        <translation>Clear Platform</translation>
    </message>
    <message>
        <source>Binding Models</source>
        <translation>Binding Models</translation>
    </message>
    <message>
        <source>Unbinding Models</source>
        <translation>Unbinding Models</translation>
    </message>
    <message>
        <source>Split Model</source>
        <translation>Split Model</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>On Platform</source>
        <translation>On Platform</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Start Cut</source>
        <translation>Start Cut</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Send GCode</source>
        <translation>Send GCode</translation>
    </message>
    <message>
        <source>Auto Supports</source>
        <translation>Auto Supports</translation>
    </message>
    <message>
        <source>Clear Supports</source>
        <translation>Clear Supports</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Center X</source>
        <translation>Center X</translation>
    </message>
    <message>
        <source>Center Y</source>
        <translation>Center Y</translation>
    </message>
    <message>
        <source>Center Z</source>
        <translation>Center Z</translation>
    </message>
    <message>
        <source>Make current position zero</source>
        <translation>Make current position zero</translation>
    </message>
    <message>
        <source>LED Color</source>
        <translation>LED Color</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>Turn on</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Turn off</translation>
    </message>
    <message>
        <source>Turn on LED</source>
        <translation>Turn on LED</translation>
    </message>
    <message>
        <source>Turn off LED</source>
        <translation>Turn off LED</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>Repair model</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>Delete model</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Add Brim</source>
        <translation>Add Brim</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Save Configuration</translation>
    </message>
    <message>
        <source>Add Raft</source>
        <translation>Add Raft</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Rescan</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Skip This Version</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>Start Slicing</source>
        <translation>Start Slicing</translation>
    </message>
    <message>
        <source>Stop Slicing</source>
        <translation>Stop Slicing</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normal Mode</translation>
    </message>
    <message>
        <source>Duplicate Mode</source>
        <translation>Duplicate Mode</translation>
    </message>
    <message>
        <source>Mirror Mode</source>
        <translation>Mirror Mode</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Inches</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>inch</translation>
    </message>
    <message>
        <source>Keep parts in place</source>
        <translation>Keep parts in place</translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation>Estimated Print Time</translation>
    </message>
    <message>
        <source>Estimated Material</source>
        <translation>Estimated Material</translation>
    </message>
    <message>
        <source>Estimated Material Right</source>
        <translation>Estimated Material Right</translation>
    </message>
    <message>
        <source>Estimated Material Left</source>
        <translation>Estimated Material Left</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Meters</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Busy</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Idle</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>Preheat</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>Homing</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abort</translation>
    </message>
    <message>
        <source>Converting image to stl...</source>
        <translation>Converting image to stl...</translation>
    </message>
    <message>
        <source>Cutting model...</source>
        <translation>Cutting model...</translation>
    </message>
    <message>
        <source>Generating support structures...</source>
        <translation>Generating support structures...</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>Loading file</translation>
    </message>
    <message>
        <source>Clearing motherboard...</source>
        <translation>Clearing motherboard...</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Saving file</translation>
    </message>
    <message>
        <source>Streaming printing file...</source>
        <translation>Streaming printing file...</translation>
    </message>
    <message>
        <source>Sending firmware...</source>
        <translation>Sending firmware...</translation>
    </message>
    <message>
        <source>Slicing model...</source>
        <translation>Slicing model...</translation>
    </message>
    <message>
        <source>Repairing model...</source>
        <translation>Repairing model...</translation>
    </message>
    <message>
        <source>Split model...</source>
        <translation>Split model...</translation>
    </message>
    <message>
        <source>Select Serial</source>
        <translation>Select Serial</translation>
    </message>
    <message>
        <source>IP Address (port)</source>
        <translation>IP Address (port)</translation>
    </message>
    <message>
        <source>(Occupied)</source>
        <translation>(Occupied)</translation>
    </message>
    <message>
        <source>Occupied</source>
        <translation>Occupied</translation>
    </message>
    <message>
        <source>Connect Failed</source>
        <translation>Connect Failed</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP Address</translation>
    </message>
    <message>
        <source>Automatic Scan</source>
        <translation>Automatic Scan</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Machine Detail</source>
        <translation>Machine Detail</translation>
    </message>
    <message>
        <source>Please wait for get file list.</source>
        <translation>Please wait for get file list.</translation>
    </message>
    <message>
        <source>File not obtained.</source>
        <translation>File not obtained.</translation>
    </message>
    <message>
        <source>No machine connected,please connect first!</source>
        <translation>No machine connected,please connect first!</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>Move To</translation>
    </message>
    <message>
        <source>Move To Top</source>
        <translation>Move To Top</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Delete Group</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Rename Group</translation>
    </message>
    <message>
        <source>Rename Machine</source>
        <translation>Rename Machine</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>New Group</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>Group Name</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Material Type</translation>
    </message>
    <message>
        <source>Material Right</source>
        <translation>Material Right</translation>
    </message>
    <message>
        <source>Material Left</source>
        <translation>Material Left</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>Extruder</translation>
    </message>
    <message>
        <source>Right Extruder</source>
        <translation>Right Extruder</translation>
    </message>
    <message>
        <source>Left Extruder</source>
        <translation>Left Extruder</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Raft</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Wall</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>Brim</translation>
    </message>
    <message>
        <source>Slice</source>
        <translation>Slice</translation>
    </message>
    <message>
        <source>Slice Profile</source>
        <translation>Slice Profile</translation>
    </message>
    <message>
        <source>Layer Height Mode</source>
        <translation>Layer Height Mode</translation>
    </message>
    <message>
        <source>Fixed Layer Height</source>
        <translation>Fixed Layer Height</translation>
    </message>
    <message>
        <source>Variable Layer Height</source>
        <translation>Variable Layer Height</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>Layer Height</translation>
    </message>
    <message>
        <source>First Layer Height</source>
        <translation>First Layer Height</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Shells</translation>
    </message>
    <message>
        <source>Perimeter Shells</source>
        <translation>Perimeter Shells</translation>
    </message>
    <message>
        <source>Top Solid Layers</source>
        <translation>Top Solid Layers</translation>
    </message>
    <message>
        <source>Bottom Solid Layers</source>
        <translation>Bottom Solid Layers</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Infill</translation>
    </message>
    <message>
        <source>Fill Density</source>
        <translation>Fill Density</translation>
    </message>
    <message>
        <source>Fill Pattern</source>
        <translation>Fill Pattern</translation>
    </message>
    <message>
        <source>Combine Infill</source>
        <translation>Combine Infill</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Hexagon</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>3D Infill</source>
        <translation>3D Infill</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Maximum shell speed above the support</source>
        <translation>Maximum shell speed above the support</translation>
    </message>
    <message>
        <source>Maximum infill speed above the support</source>
        <translation>Maximum infill speed above the support</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>Print Speed</translation>
    </message>
    <message>
        <source>Travel Speed</source>
        <translation>Travel Speed</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Platform</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Others</translation>
    </message>
    <message>
        <source>Automatch</source>
        <translation>Automatch</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>Always On</translation>
    </message>
    <message>
        <source>Always Off</source>
        <translation>Always Off</translation>
    </message>
    <message>
        <source>ON (when first layer printed)</source>
        <translation>ON (when first layer printed)</translation>
    </message>
    <message>
        <source>ON (while printing raft top)</source>
        <translation>ON (while printing raft top)</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Extruder Temperature</source>
        <translation>Extruder Temperature</translation>
    </message>
    <message>
        <source>Right Extruder Temperature</source>
        <translation>Right Extruder Temperature</translation>
    </message>
    <message>
        <source>Left Extruder Temperature</source>
        <translation>Left Extruder Temperature</translation>
    </message>
    <message>
        <source>Platform Temperature</source>
        <translation>Platform Temperature</translation>
    </message>
    <message>
        <source>Chamber Temperature</source>
        <translation>Chamber Temperature</translation>
    </message>
    <message>
        <source>Chamber Preheat Time</source>
        <translation>Chamber Preheat Time</translation>
    </message>
    <message>
        <source>Temperature Control List</source>
        <translation>Temperature Control List</translation>
    </message>
    <message>
        <source>Control Module</source>
        <translation>Control Module</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Chamber</translation>
    </message>
    <message>
        <source>Start Layer</source>
        <translation>Start Layer</translation>
    </message>
    <message>
        <source>End Layer</source>
        <translation>End Layer</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percent</translation>
    </message>
    <message>
        <source>Slow Down First Few Layers</source>
        <translation>Slow Down First Few Layers</translation>
    </message>
    <message>
        <source>First Few Layers Max Speed</source>
        <translation>First Few Layers Max Speed</translation>
    </message>
    <message>
        <source>Slow Down For Overhangs</source>
        <translation>Slow Down For Overhangs</translation>
    </message>
    <message>
        <source>Enable &quot;Slow Down For Overhangs&quot;</source>
        <translation>Enable &quot;Slow Down For Overhangs&quot;</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;75%</source>
        <translation>Maximum Speed When Overhang &gt;75%</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;50%</source>
        <translation>Maximum Speed When Overhang &gt;50%</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;25%</source>
        <translation>Maximum Speed When Overhang &gt;25%</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;10%</source>
        <translation>Maximum Speed When Overhang &gt;10%</translation>
    </message>
    <message>
        <source>Maximum Speed When Enable Overhang Infill</source>
        <translation>Maximum Speed When Enable Overhang Infill</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>Default Acceleration</source>
        <translation>Default Acceleration</translation>
    </message>
    <message>
        <source>Exterior Shell Acceleration</source>
        <translation>Exterior Shell Acceleration</translation>
    </message>
    <message>
        <source>Interior Shell Acceleration</source>
        <translation>Interior Shell Acceleration</translation>
    </message>
    <message>
        <source>Solid Infill Acceleration</source>
        <translation>Solid Infill Acceleration</translation>
    </message>
    <message>
        <source>Sparse Infill Acceleration</source>
        <translation>Sparse Infill Acceleration</translation>
    </message>
    <message>
        <source>Travel Acceleration</source>
        <translation>Travel Acceleration</translation>
    </message>
    <message>
        <source>Retract Speed</source>
        <translation>Retract Speed</translation>
    </message>
    <message>
        <source>Right Retract Speed</source>
        <translation>Right Retract Speed</translation>
    </message>
    <message>
        <source>Left Retract Speed</source>
        <translation>Left Retract Speed</translation>
    </message>
    <message>
        <source>Extrude Speed</source>
        <translation>Extrude Speed</translation>
    </message>
    <message>
        <source>Right Extrude Speed</source>
        <translation>Right Extrude Speed</translation>
    </message>
    <message>
        <source>Left Extrude Speed</source>
        <translation>Left Extrude Speed</translation>
    </message>
    <message>
        <source>Extra Restart Length</source>
        <translation>Extra Restart Length</translation>
    </message>
    <message>
        <source>Right Extra Restart Length</source>
        <translation>Right Extra Restart Length</translation>
    </message>
    <message>
        <source>Left Extra Restart Length</source>
        <translation>Left Extra Restart Length</translation>
    </message>
    <message>
        <source>Retraction While Switch Extruder</source>
        <translation>Retraction While Switch Extruder</translation>
    </message>
    <message>
        <source>Infill Density Control</source>
        <translation>Infill Density Control</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement</source>
        <translation>Small Area Filling Reinforcement</translation>
    </message>
    <message>
        <source>Enable Small Area Filling Reinforcement</source>
        <translation>Enable Small Area Filling Reinforcement</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Threshold</source>
        <translation>Small Area Filling Reinforcement Threshold</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Width</source>
        <translation>Small Area Filling Reinforcement Width</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Density</source>
        <translation>Small Area Filling Reinforcement Density</translation>
    </message>
    <message>
        <source>Angle Between Model</source>
        <translation>Angle Between Model</translation>
    </message>
    <message>
        <source>Cooling Fan Control</source>
        <translation>Cooling Fan Control</translation>
    </message>
    <message>
        <source>Right Cooling Fan Control</source>
        <translation>Right Cooling Fan Control</translation>
    </message>
    <message>
        <source>Left Cooling Fan Control</source>
        <translation>Left Cooling Fan Control</translation>
    </message>
    <message>
        <source>Cooling Fan Default Speed</source>
        <translation>Cooling Fan Default Speed</translation>
    </message>
    <message>
        <source>Right Cooling Fan Default Speed</source>
        <translation>Right Cooling Fan Default Speed</translation>
    </message>
    <message>
        <source>Left Cooling Fan Default Speed</source>
        <translation>Left Cooling Fan Default Speed</translation>
    </message>
    <message>
        <source>Cooling Fan Control List</source>
        <translation>Cooling Fan Control List</translation>
    </message>
    <message>
        <source>Right Cooling Fan Control List</source>
        <translation>Right Cooling Fan Control List</translation>
    </message>
    <message>
        <source>Left Cooling Fan Control List</source>
        <translation>Left Cooling Fan Control List</translation>
    </message>
    <message>
        <source>Back Fan Speed</source>
        <translation>Back Fan Speed</translation>
    </message>
    <message>
        <source>Fan For Model Cooling</source>
        <translation>Fan For Model Cooling</translation>
    </message>
    <message>
        <source>Speed of Model Cooling Fan</source>
        <translation>Speed of Model Cooling Fan</translation>
    </message>
    <message>
        <source>Model Cooling Auxiliary Fan Control List</source>
        <translation>Model Cooling Auxiliary Fan Control List</translation>
    </message>
    <message>
        <source>Cool Down Inactive Extruder</source>
        <translation>Cool Down Inactive Extruder</translation>
    </message>
    <message>
        <source>Heat up Ahead of Time</source>
        <translation>Heat up Ahead of Time</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Path</translation>
    </message>
    <message>
        <source>Ironing</source>
        <translation>Ironing</translation>
    </message>
    <message>
        <source>Enable Ironing</source>
        <translation>Enable Ironing</translation>
    </message>
    <message>
        <source>Fuzzy Skin</source>
        <translation>Fuzzy Skin</translation>
    </message>
    <message>
        <source>Enable Fuzzy Skin</source>
        <translation>Enable Fuzzy Skin</translation>
    </message>
    <message>
        <source>Fuzzy Skin Outside Only</source>
        <translation>Fuzzy Skin Outside Only</translation>
    </message>
    <message>
        <source>Fuzzy Skin Thickness</source>
        <translation>Fuzzy Skin Thickness</translation>
    </message>
    <message>
        <source>Fuzzy Skin Point Dist</source>
        <translation>Fuzzy Skin Point Dist</translation>
    </message>
    <message>
        <source>Linear Advance</source>
        <translation>Linear Advance</translation>
    </message>
    <message>
        <source>K Factor</source>
        <translation>K Factor</translation>
    </message>
    <message>
        <source>Right Extruder K Factor</source>
        <translation>Right Extruder K Factor</translation>
    </message>
    <message>
        <source>Left Extruder K Factor</source>
        <translation>Left Extruder K Factor</translation>
    </message>
    <message>
        <source>Maximum Flow Rate</source>
        <translation>Maximum Flow Rate</translation>
    </message>
    <message>
        <source>Material Shrinkage Compensation</source>
        <translation>Material Shrinkage Compensation</translation>
    </message>
    <message>
        <source>X Compensation</source>
        <translation>X Compensation</translation>
    </message>
    <message>
        <source>Y Compensation</source>
        <translation>Y Compensation</translation>
    </message>
    <message>
        <source>Z Compensation</source>
        <translation>Z Compensation</translation>
    </message>
    <message>
        <source>Z Offset</source>
        <translation>Z Offset</translation>
    </message>
    <message>
        <source>Pause At Layers</source>
        <translation>Pause At Layers</translation>
    </message>
    <message>
        <source>Pause Layers</source>
        <translation>Pause Layers</translation>
    </message>
    <message>
        <source>Save As New</source>
        <translation>Save As New</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>Profile Name</translation>
    </message>
    <message>
        <source>Material Name</source>
        <translation>Material Name</translation>
    </message>
    <message>
        <source>Material Density</source>
        <translation>Material Density</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Base Print Speed</source>
        <translation>Base Print Speed</translation>
    </message>
    <message>
        <source>Minimum Speed</source>
        <translation>Minimum Speed</translation>
    </message>
    <message>
        <source>First Layer Maximum Speed</source>
        <translation>First Layer Maximum Speed</translation>
    </message>
    <message>
        <source>First Layer Maximum Travel Speed</source>
        <translation>First Layer Maximum Travel Speed</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>Retraction</translation>
    </message>
    <message>
        <source>Retraction Length</source>
        <translation>Retraction Length</translation>
    </message>
    <message>
        <source>Right Extruder Length</source>
        <translation>Right Extruder Length</translation>
    </message>
    <message>
        <source>Right Extruder Speed</source>
        <translation>Right Extruder Speed</translation>
    </message>
    <message>
        <source>Left Extruder Length</source>
        <translation>Left Extruder Length</translation>
    </message>
    <message>
        <source>Left Extruder Speed</source>
        <translation>Left Extruder Speed</translation>
    </message>
    <message>
        <source>Only Retract When Crossing Outline</source>
        <translation>Only Retract When Crossing Outline</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>Perimeter</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Shell Count</source>
        <translation>Shell Count</translation>
    </message>
    <message>
        <source>Start Points</source>
        <translation>Start Points</translation>
    </message>
    <message>
        <source>closest to specific location</source>
        <translation>closest to specific location</translation>
    </message>
    <message>
        <source>inner recess point</source>
        <translation>inner recess point</translation>
    </message>
    <message>
        <source>use random start points</source>
        <translation>use random start points</translation>
    </message>
    <message>
        <source>Start Point Acceleration</source>
        <translation>Start Point Acceleration</translation>
    </message>
    <message>
        <source>Enable Start Point Acceleration</source>
        <translation>Enable Start Point Acceleration</translation>
    </message>
    <message>
        <source>Start Point Acceleration Distance</source>
        <translation>Start Point Acceleration Distance</translation>
    </message>
    <message>
        <source>Right Extruder X</source>
        <translation>Right Extruder X</translation>
    </message>
    <message>
        <source>Right Extruder Y</source>
        <translation>Right Extruder Y</translation>
    </message>
    <message>
        <source>Left Extruder X</source>
        <translation>Left Extruder X</translation>
    </message>
    <message>
        <source>Left Extruder Y</source>
        <translation>Left Extruder Y</translation>
    </message>
    <message>
        <source>Permit optimize start points</source>
        <translation>Permit optimize start points</translation>
    </message>
    <message>
        <source>Exterior Speed</source>
        <translation>Exterior Speed</translation>
    </message>
    <message>
        <source>Exterior Maximum Speed</source>
        <translation>Exterior Maximum Speed</translation>
    </message>
    <message>
        <source>Visible Interior Speed</source>
        <translation>Visible Interior Speed</translation>
    </message>
    <message>
        <source>Visible Interior Max Speed</source>
        <translation>Visible Interior Max Speed</translation>
    </message>
    <message>
        <source>Invisible Interior Speed</source>
        <translation>Invisible Interior Speed</translation>
    </message>
    <message>
        <source>Invisible Interior Max Speed</source>
        <translation>Invisible Interior Max Speed</translation>
    </message>
    <message>
        <source>Shell Print Order</source>
        <translation>Shell Print Order</translation>
    </message>
    <message>
        <source>from inner to outer</source>
        <translation>from inner to outer</translation>
    </message>
    <message>
        <source>from outer to inner</source>
        <translation>from outer to inner</translation>
    </message>
    <message>
        <source>anti-overrush deceleration</source>
        <translation>anti-overrush deceleration</translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation>Start Angle</translation>
    </message>
    <message>
        <source>Cross Angle</source>
        <translation>Cross Angle</translation>
    </message>
    <message>
        <source>Overlap Perimeter</source>
        <translation>Overlap Perimeter</translation>
    </message>
    <message>
        <source>Vase Mode</source>
        <translation>Vase Mode</translation>
    </message>
    <message>
        <source>Solid Speed</source>
        <translation>Solid Speed</translation>
    </message>
    <message>
        <source>First Top Solid Layer Speed</source>
        <translation>First Top Solid Layer Speed</translation>
    </message>
    <message>
        <source>Sparse Speed</source>
        <translation>Sparse Speed</translation>
    </message>
    <message>
        <source>Maximum Solid Combine</source>
        <translation>Maximum Solid Combine</translation>
    </message>
    <message>
        <source>Maximum Sparse Combine</source>
        <translation>Maximum Sparse Combine</translation>
    </message>
    <message>
        <source>Combine Area Threshold</source>
        <translation>Combine Area Threshold</translation>
    </message>
    <message>
        <source>Strength Infill</source>
        <translation>Strength Infill</translation>
    </message>
    <message>
        <source>Interval Layers</source>
        <translation>Interval Layers</translation>
    </message>
    <message>
        <source>Solid Layers</source>
        <translation>Solid Layers</translation>
    </message>
    <message>
        <source>Select Extruder</source>
        <translation>Select Extruder</translation>
    </message>
    <message>
        <source>Space to Model (X/Y)</source>
        <translation>Space to Model (X/Y)</translation>
    </message>
    <message>
        <source>Auto Setup Z Hop</source>
        <translation>Auto Setup Z Hop</translation>
    </message>
    <message>
        <source>Space to Model (Z)</source>
        <translation>Space to Model (Z)</translation>
    </message>
    <message>
        <source>Above Raft Extrusion Ratio</source>
        <translation>Above Raft Extrusion Ratio</translation>
    </message>
    <message>
        <source>Above Raft Maximum Speed</source>
        <translation>Above Raft Maximum Speed</translation>
    </message>
    <message>
        <source>Space to Raft (Z)</source>
        <translation>Space to Raft (Z)</translation>
    </message>
    <message>
        <source>Path Shape</source>
        <translation>Path Shape</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>Polyline</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Path Density</source>
        <translation>Path Density</translation>
    </message>
    <message>
        <source>Path Space</source>
        <translation>Path Space</translation>
    </message>
    <message>
        <source>Path Angle</source>
        <translation>Path Angle</translation>
    </message>
    <message>
        <source>Support Thickness</source>
        <translation>Support Thickness</translation>
    </message>
    <message>
        <source>Top Solid Density</source>
        <translation>Top Solid Density</translation>
    </message>
    <message>
        <source>Horizontal Expansion</source>
        <translation>Horizontal Expansion</translation>
    </message>
    <message>
        <source>Print Outline</source>
        <translation>Print Outline</translation>
    </message>
    <message>
        <source>Raft Layers</source>
        <translation>Raft Layers</translation>
    </message>
    <message>
        <source>Raft Density</source>
        <translation>Raft Density</translation>
    </message>
    <message>
        <source>Enable Raft</source>
        <translation>Enable Raft</translation>
    </message>
    <message>
        <source>The desired gap between object</source>
        <translation>The desired gap between object</translation>
    </message>
    <message>
        <source>Bottom Layer</source>
        <translation>Bottom Layer</translation>
    </message>
    <message>
        <source>Middle Layers</source>
        <translation>Middle Layers</translation>
    </message>
    <message>
        <source>Top Layers</source>
        <translation>Top Layers</translation>
    </message>
    <message>
        <source>Additions</source>
        <translation>Additions</translation>
    </message>
    <message>
        <source>Pre-extrusion</source>
        <translation>Pre-extrusion</translation>
    </message>
    <message>
        <source>Enable Pre-extrusion</source>
        <translation>Enable Pre-extrusion</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margin</translation>
    </message>
    <message>
        <source>Path Length</source>
        <translation>Path Length</translation>
    </message>
    <message>
        <source>Enable Wall</source>
        <translation>Enable Wall</translation>
    </message>
    <message>
        <source>Generate Wall inside holes</source>
        <translation>Generate Wall inside holes</translation>
    </message>
    <message>
        <source>Enable Brim</source>
        <translation>Enable Brim</translation>
    </message>
    <message>
        <source>Fully Enable</source>
        <translation>Fully Enable</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>Enable By Contact Area</source>
        <translation>Enable By Contact Area</translation>
    </message>
    <message>
        <source>Max Contact Area</source>
        <translation>Max Contact Area</translation>
    </message>
    <message>
        <source>Brim Layers</source>
        <translation>Brim Layers</translation>
    </message>
    <message>
        <source>Generate Brim inside holes</source>
        <translation>Generate Brim inside holes</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Cooling</translation>
    </message>
    <message>
        <source>Decelerate/Delay For Filament Cooling</source>
        <translation>Decelerate/Delay For Filament Cooling</translation>
    </message>
    <message>
        <source>Deceleration Area Threshold</source>
        <translation>Deceleration Area Threshold</translation>
    </message>
    <message>
        <source>Delay Area Threshold</source>
        <translation>Delay Area Threshold</translation>
    </message>
    <message>
        <source>Maximum Delay Time</source>
        <translation>Maximum Delay Time</translation>
    </message>
    <message>
        <source>Back Fan Status</source>
        <translation>Back Fan Status</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>Bridge</translation>
    </message>
    <message>
        <source>Enable Bridge</source>
        <translation>Enable Bridge</translation>
    </message>
    <message>
        <source>Bridge Area Threshold</source>
        <translation>Bridge Area Threshold</translation>
    </message>
    <message>
        <source>Path Width</source>
        <translation>Path Width</translation>
    </message>
    <message>
        <source>Path Precision</source>
        <translation>Path Precision</translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation>Extrusion Ratio</translation>
    </message>
    <message>
        <source>First Layer Extrusion Ratio</source>
        <translation>First Layer Extrusion Ratio</translation>
    </message>
    <message>
        <source>Dimensional Adjustments</source>
        <translation>Dimensional Adjustments</translation>
    </message>
    <message>
        <source>Enable Adjustments</source>
        <translation>Enable Adjustments</translation>
    </message>
    <message>
        <source>External Compensation</source>
        <translation>External Compensation</translation>
    </message>
    <message>
        <source>Internal Compensation</source>
        <translation>Internal Compensation</translation>
    </message>
    <message>
        <source>Z Hop</source>
        <translation>Z Hop</translation>
    </message>
    <message>
        <source>Z Hop Mode</source>
        <translation>Z Hop Mode</translation>
    </message>
    <message>
        <source>Always Enable</source>
        <translation>Always Enable</translation>
    </message>
    <message>
        <source>Always Disable</source>
        <translation>Always Disable</translation>
    </message>
    <message>
        <source>Enable When Cross Outline</source>
        <translation>Enable When Cross Outline</translation>
    </message>
    <message>
        <source>Z Hop Height</source>
        <translation>Z Hop Height</translation>
    </message>
    <message>
        <source>Z Hop Minimum Distance</source>
        <translation>Z Hop Minimum Distance</translation>
    </message>
    <message>
        <source>Sequential Printing</source>
        <translation>Sequential Printing</translation>
    </message>
    <message>
        <source>Enable Sequential Printing</source>
        <translation>Enable Sequential Printing</translation>
    </message>
    <message>
        <source>Nozzle Margin X</source>
        <translation>Nozzle Margin X</translation>
    </message>
    <message>
        <source>Nozzle Margin Y</source>
        <translation>Nozzle Margin Y</translation>
    </message>
    <message>
        <source>Right Nozzle Margin X</source>
        <translation>Right Nozzle Margin X</translation>
    </message>
    <message>
        <source>Right Nozzle Margin Y</source>
        <translation>Right Nozzle Margin Y</translation>
    </message>
    <message>
        <source>Left Nozzle Margin X</source>
        <translation>Left Nozzle Margin X</translation>
    </message>
    <message>
        <source>Left Nozzle Margin Y</source>
        <translation>Left Nozzle Margin Y</translation>
    </message>
    <message>
        <source>Gantry Height</source>
        <translation>Gantry Height</translation>
    </message>
    <message>
        <source>Machine Name</source>
        <translation>Machine Name</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmware Version</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serial Number</translation>
    </message>
    <message>
        <source>Machine Size</source>
        <translation>Machine Size</translation>
    </message>
    <message>
        <source>Extruder Count</source>
        <translation>Extruder Count</translation>
    </message>
    <message>
        <source>Jog Controls</source>
        <translation>Jog Controls</translation>
    </message>
    <message>
        <source>Jog Mode</source>
        <translation>Jog Mode</translation>
    </message>
    <message>
        <source>Continuous Jog</source>
        <translation>Continuous Jog</translation>
    </message>
    <message>
        <source>X Right</source>
        <translation>X Right</translation>
    </message>
    <message>
        <source>X Left</source>
        <translation>X Left</translation>
    </message>
    <message>
        <source>X/Y Speed</source>
        <translation>X/Y Speed</translation>
    </message>
    <message>
        <source>Z Speed</source>
        <translation>Z Speed</translation>
    </message>
    <message>
        <source>Limit Switch</source>
        <translation>Limit Switch</translation>
    </message>
    <message>
        <source>X Maximum Switch</source>
        <translation>X Maximum Switch</translation>
    </message>
    <message>
        <source>Y Maximum Switch</source>
        <translation>Y Maximum Switch</translation>
    </message>
    <message>
        <source>Z Maximum Switch</source>
        <translation>Z Maximum Switch</translation>
    </message>
    <message>
        <source>Z Minimum Switch</source>
        <translation>Z Minimum Switch</translation>
    </message>
    <message>
        <source>Filament Detect</source>
        <translation>Filament Detect</translation>
    </message>
    <message>
        <source>Filament Status</source>
        <translation>Filament Status</translation>
    </message>
    <message>
        <source>Filament Loaded</source>
        <translation>Filament Loaded</translation>
    </message>
    <message>
        <source>Filament Unoaded</source>
        <translation>Filament Unoaded</translation>
    </message>
    <message>
        <source>Triggered</source>
        <translation>Triggered</translation>
    </message>
    <message>
        <source>Not Triggered</source>
        <translation>Not Triggered</translation>
    </message>
    <message>
        <source>Stepper Motor Controls</source>
        <translation>Stepper Motor Controls</translation>
    </message>
    <message>
        <source>Servo Controls</source>
        <translation>Servo Controls</translation>
    </message>
    <message>
        <source>Extruder Controls</source>
        <translation>Extruder Controls</translation>
    </message>
    <message>
        <source>Motor Speed (RPM)</source>
        <translation>Motor Speed (RPM)</translation>
    </message>
    <message>
        <source>Extrude Duration</source>
        <translation>Extrude Duration</translation>
    </message>
    <message>
        <source>Motor Controls</source>
        <translation>Motor Controls</translation>
    </message>
    <message>
        <source>Temperature Controls</source>
        <translation>Temperature Controls</translation>
    </message>
    <message>
        <source>Temperature Plot</source>
        <translation>Temperature Plot</translation>
    </message>
    <message>
        <source>When Extruder and Platform are both need to heat up, Extruder will NOT heat up until Platform reach the given temperature.</source>
        <translation>When Extruder and Platform are both need to heat up, Extruder will NOT heat up until Platform reach the given temperature.</translation>
    </message>
    <message>
        <source>Supports Type</source>
        <translation>Supports Type</translation>
    </message>
    <message>
        <source>Treelike</source>
        <translation>Treelike</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Overhang Threshold</source>
        <translation>Overhang Threshold</translation>
    </message>
    <message>
        <source>Post Diameter</source>
        <translation>Post Diameter</translation>
    </message>
    <message>
        <source>Base Diameter</source>
        <translation>Base Diameter</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>Base Height</translation>
    </message>
    <message>
        <source>Pillar Size</source>
        <translation>Pillar Size</translation>
    </message>
    <message>
        <source>Touch Platform Only</source>
        <translation>Touch Platform Only</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Manually</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Base Size</source>
        <translation>Base Size</translation>
    </message>
    <message>
        <source>Shell Thickness</source>
        <translation>Shell Thickness</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Font Size</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Color Theme</source>
        <translation>Color Theme</translation>
    </message>
    <message>
        <source>Light Theme</source>
        <translation>Light Theme</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>Dark Theme</translation>
    </message>
    <message>
        <source>Auto layout newly-imported model</source>
        <translation>Auto layout newly-imported model</translation>
    </message>
    <message>
        <source>Preferred Extruder</source>
        <translation>Preferred Extruder</translation>
    </message>
    <message>
        <source>Check for Updates after start up</source>
        <translation>Check for Updates after start up</translation>
    </message>
    <message>
        <source>Basic Mode</source>
        <translation>Basic Mode</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>Expert Mode</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Select model from the gallery:</source>
        <translation>Select model from the gallery:</translation>
    </message>
    <message>
        <source>The model library is empty, please click &quot;Add&quot; button to add a model.</source>
        <translation>The model library is empty, please click &quot;Add&quot; button to add a model.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Add To Platform</source>
        <translation>Add To Platform</translation>
    </message>
    <message>
        <source>Select a model for adding</source>
        <translation>Select a model for adding</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>Plane</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Sphere</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Tube</translation>
    </message>
    <message>
        <source>Canister</source>
        <translation>Canister</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lamp</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>Seal</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Darker is thicker</source>
        <translation>Darker is thicker</translation>
    </message>
    <message>
        <source>Lighter is thicker</source>
        <translation>Lighter is thicker</translation>
    </message>
    <message>
        <source>Equatorial Diameter</source>
        <translation>Equatorial Diameter</translation>
    </message>
    <message>
        <source>Base Thickness</source>
        <translation>Base Thickness</translation>
    </message>
    <message>
        <source>Maximum Thickness</source>
        <translation>Maximum Thickness</translation>
    </message>
    <message>
        <source>Pattern Thickness</source>
        <translation>Pattern Thickness</translation>
    </message>
    <message>
        <source>Top Solid Thickness</source>
        <translation>Top Solid Thickness</translation>
    </message>
    <message>
        <source>Bottom Solid Thickness</source>
        <translation>Bottom Solid Thickness</translation>
    </message>
    <message>
        <source>Width (X)</source>
        <translation>Width (X)</translation>
    </message>
    <message>
        <source>Depth (Y)</source>
        <translation>Depth (Y)</translation>
    </message>
    <message>
        <source>Height (Z)</source>
        <translation>Height (Z)</translation>
    </message>
    <message>
        <source>Top Diameter</source>
        <translation>Top Diameter</translation>
    </message>
    <message>
        <source>Bottom Diameter</source>
        <translation>Bottom Diameter</translation>
    </message>
    <message>
        <source>Enable Ellipsoid</source>
        <translation>Enable Ellipsoid</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bits</translation>
    </message>
    <message>
        <source>Quovin 3D Slicer is a product of Quovin 3D. All rights reserved.</source>
        <translation>Quovin 3D Slicer is a product of Quovin 3D. All rights reserved.</translation>
    </message>
    <message>
        <source>Change Logs</source>
        <translation>Change Logs</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Suggestion</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Feedback Content</source>
        <translation>Feedback Content</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Attachments</translation>
    </message>
    <message>
        <source>Send log files</source>
        <translation>Send log files</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>Your Email</translation>
    </message>
    <message>
        <source>Choose attached files</source>
        <translation>Choose attached files</translation>
    </message>
    <message>
        <source>Sending feedback now...</source>
        <translation>Sending feedback now...</translation>
    </message>
    <message>
        <source>Checking network connection...</source>
        <translation>Checking network connection...</translation>
    </message>
    <message>
        <source>Extruder Distance</source>
        <translation>Extruder Distance</translation>
    </message>
    <message>
        <source>Machine Name (32 Bytes)</source>
        <translation>Machine Name (32 Bytes)</translation>
    </message>
    <message>
        <source>Please update the firmware to the latest version on the printer, otherwise the machine name modification may fail.</source>
        <translation>Please update the firmware to the latest version on the printer, otherwise the machine name modification may fail.</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>Only Current Layer</source>
        <translation>Only Current Layer</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Solid Fill</source>
        <translation>Solid Fill</translation>
    </message>
    <message>
        <source>Inner Shell</source>
        <translation>Inner Shell</translation>
    </message>
    <message>
        <source>Outer Shell</source>
        <translation>Outer Shell</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Travel</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>Close Preview</translation>
    </message>
    <message>
        <source>Slice Preview</source>
        <translation>Slice Preview</translation>
    </message>
    <message>
        <source>Local Save</source>
        <translation>Local Save</translation>
    </message>
    <message>
        <source>Save To Local</source>
        <translation>Save To Local</translation>
    </message>
    <message>
        <source>Send To Printer</source>
        <translation>Send To Printer</translation>
    </message>
    <message>
        <source>Slice File Name</source>
        <translation>Slice File Name</translation>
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
        <translation>Checking for Updates...</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Don&apos;t show this message again</translation>
    </message>
    <message>
        <source>Gcode Filename</source>
        <translation>Gcode Filename</translation>
    </message>
    <message>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation>No Models Selected, Select a Model to Edit It.</translation>
    </message>
    <message>
        <source>The current connection has been disconnected. Please re-select the current connection.</source>
        <translation>The current connection has been disconnected. Please re-select the current connection.</translation>
    </message>
    <message>
        <source>Select Firmware</source>
        <translation>Select Firmware</translation>
    </message>
    <message>
        <source>Please select the machine type first.</source>
        <translation>Please select the machine type first.</translation>
    </message>
    <message>
        <source>Surface to Platform</source>
        <translation>Surface to Platform</translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation>Space Between Models</translation>
    </message>
    <message>
        <source>Uniform Scaling</source>
        <translation>Uniform Scaling</translation>
    </message>
    <message>
        <source>Base Information</source>
        <translation>Base Information</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>File Memory List</source>
        <translation>File Memory List</translation>
    </message>
    <message>
        <source>The current camera is off</source>
        <translation>The current camera is off</translation>
    </message>
    <message>
        <source>Abnormal connection of camera 
 unable to display </source>
        <translation>Abnormal connection of camera 
 unable to display </translation>
    </message>
    <message>
        <source>Duplicate Count</source>
        <translation>Duplicate Count</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>Current Print Layer</source>
        <translation>Current Print Layer</translation>
    </message>
    <message>
        <source>Something went wrong during generating supports!</source>
        <translation>Something went wrong during generating supports!</translation>
    </message>
    <message>
        <source>An error occurred while accessing the server.</source>
        <translation>An error occurred while accessing the server.</translation>
    </message>
    <message>
        <source>Brims of models will overlap. Please make space between models bigger.</source>
        <translation>Brims of models will overlap. Please make space between models bigger.</translation>
    </message>
    <message>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</translation>
    </message>
    <message>
        <source>Do you want to abort printing?</source>
        <translation>Do you want to abort printing?</translation>
    </message>
    <message>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation>Saving file task is in progress, do you want to abort it?</translation>
    </message>
    <message>
        <source>Printing file is sending, do you want to abort?</source>
        <translation>Printing file is sending, do you want to abort?</translation>
    </message>
    <message>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation>Slice task is in progress, do you want to abort it?</translation>
    </message>
    <message>
        <source>The dual extruder wiping tower cannot print correctly on the single extruder printer, do you want to delete wiping tower?</source>
        <translation>The dual extruder wiping tower cannot print correctly on the single extruder printer, do you want to delete wiping tower?</translation>
    </message>
    <message>
        <source>The dual extruder wiping tower cannot print correctly under the Mirror or Duplicate mode, do you want to delete wiping tower?</source>
        <translation>The dual extruder wiping tower cannot print correctly under the Mirror or Duplicate mode, do you want to delete wiping tower?</translation>
    </message>
    <message>
        <source>Do you want to delete selected group?</source>
        <translation>Do you want to delete selected group?</translation>
    </message>
    <message>
        <source>Tips:When deleting the group, all the machines in the group will also be deleted!</source>
        <translation>Tips:When deleting the group, all the machines in the group will also be deleted!</translation>
    </message>
    <message>
        <source>Warning: Running your extruder at a high temperature for a long time may damage the extruder (Over %1). Is it continuing to slice?</source>
        <translation>Warning: Running your extruder at a high temperature for a long time may damage the extruder (Over %1). Is it continuing to slice?</translation>
    </message>
    <message>
        <source>NOW extruder temperature is over %1 please make sure that the nozzle of printer is specific high-temperature nozzle; Otherwise it will cause damage to the 3D Printer. Is it continuing to slice?</source>
        <translation>NOW extruder temperature is over %1 please make sure that the nozzle of printer is specific high-temperature nozzle; Otherwise it will cause damage to the 3D Printer. Is it continuing to slice?</translation>
    </message>
    <message>
        <source>The wiping tower number is be setted 2, but there is only one wiping tower added. Continuously slice for two extruders by using one wipper tower?</source>
        <translation>The wiping tower number is be setted 2, but there is only one wiping tower added. Continuously slice for two extruders by using one wipper tower?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation>The file %1 already exists. Do you want to overwrite it?</translation>
    </message>
    <message>
        <source>Auto Supports will delete current supports, sure to continue?</source>
        <translation>Auto Supports will delete current supports, sure to continue?</translation>
    </message>
    <message>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation>Are you Sure to remove profile &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>If the model with treelike support is saved in %1 file, Quovin 3D Slicer will not able to distinguish between the original model and the support after being reloaded, which will eventually influence the printing quality. Are you sure you would do that?</source>
        <translation>If the model with treelike support is saved in %1 file, Quovin 3D Slicer will not able to distinguish between the original model and the support after being reloaded, which will eventually influence the printing quality. Are you sure you would do that?</translation>
    </message>
    <message>
        <source>If the model with linear supports is saved as %1 format, the part will be saved without the supports. Are you sure you would do that?</source>
        <translation>If the model with linear supports is saved as %1 format, the part will be saved without the supports. Are you sure you would do that?</translation>
    </message>
    <message>
        <source>Please make sure there is a &quot;sys&quot; folder in the root directory in SD card when updating the firmware.</source>
        <translation>Please make sure there is a &quot;sys&quot; folder in the root directory in SD card when updating the firmware.</translation>
    </message>
    <message>
        <source>Upgrading firmware might interrupt the printer&apos;s task, ensure your printer is in an idle state.</source>
        <translation>Upgrading firmware might interrupt the printer&apos;s task, ensure your printer is in an idle state.</translation>
    </message>
    <message>
        <source>Clearing motherboard might interrupt the printer&apos;s task, ensure your printer is in an idle state.</source>
        <translation>Clearing motherboard might interrupt the printer&apos;s task, ensure your printer is in an idle state.</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>Network error!</translation>
    </message>
    <message>
        <source>Connect failed!</source>
        <translation>Connect failed!</translation>
    </message>
    <message>
        <source>Convert image to stl failed!</source>
        <translation>Convert image to stl failed!</translation>
    </message>
    <message>
        <source>Something went wrong during Cutting model!</source>
        <translation>Something went wrong during Cutting model!</translation>
    </message>
    <message>
        <source>The device is not available, please check.</source>
        <translation>The device is not available, please check.</translation>
    </message>
    <message>
        <source>The extruder will collide with models when printing one at a time. Please make space between models bigger.</source>
        <translation>The extruder will collide with models when printing one at a time. Please make space between models bigger.</translation>
    </message>
    <message>
        <source>A new version of the firmware has been downloaded, you can upgrade it now.</source>
        <translation>A new version of the firmware has been downloaded, you can upgrade it now.</translation>
    </message>
    <message>
        <source>Firmware has been uploaded, reboot your printer to complete the update.</source>
        <translation>Firmware has been uploaded, reboot your printer to complete the update.</translation>
    </message>
    <message>
        <source>Firmware has successfully uploaded to the printer. Please follow the directions on the printer&apos;s display to complete the upgrade.</source>
        <translation>Firmware has successfully uploaded to the printer. Please follow the directions on the printer&apos;s display to complete the upgrade.</translation>
    </message>
    <message>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation>The printing file is out of the print range, the printer cannot print it. </translation>
    </message>
    <message>
        <source>The gantry will collide with models when printing one at a time. Please lower the models.</source>
        <translation>The gantry will collide with models when printing one at a time. Please lower the models.</translation>
    </message>
    <message>
        <source>A group with this name already exists.</source>
        <translation>A group with this name already exists.</translation>
    </message>
    <message>
        <source>Profile import failed.</source>
        <translation>Profile import failed.</translation>
    </message>
    <message>
        <source>Profile import completed.</source>
        <translation>Profile import completed.</translation>
    </message>
    <message>
        <source>Invalid group name entered.</source>
        <translation>Invalid group name entered.</translation>
    </message>
    <message>
        <source>Invalid profile name entered.</source>
        <translation>Invalid profile name entered.</translation>
    </message>
    <message>
        <source>The setting of current layer repeats.</source>
        <translation>The setting of current layer repeats.</translation>
    </message>
    <message>
        <source>The current layer data has been set.</source>
        <translation>The current layer data has been set.</translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation>Load file failed</translation>
    </message>
    <message>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC or STEP or STP.</source>
        <translation>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC or STEP or STP.</translation>
    </message>
    <message>
        <source>This machine is already connected.</source>
        <translation>This machine is already connected.</translation>
    </message>
    <message>
        <source>Machine is busy, pending...</source>
        <translation>Machine is busy, pending...</translation>
    </message>
    <message>
        <source>This machine has been occupied.</source>
        <translation>This machine has been occupied.</translation>
    </message>
    <message>
        <source>Machine name can not be blank.</source>
        <translation>Machine name can not be blank.</translation>
    </message>
    <message>
        <source>The max number of group is 8.</source>
        <translation>The max number of group is 8.</translation>
    </message>
    <message>
        <source>Errors has occured to the model. You can</source>
        <translation>Errors has occured to the model. You can</translation>
    </message>
    <message>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation>This model is off the platform, do you want to put it on the platform?</translation>
    </message>
    <message>
        <source>X-axis print range is %1mm when printing with two extruders.</source>
        <translation>X-axis print range is %1mm when printing with two extruders.</translation>
    </message>
    <message>
        <source>Continue to slice or not when the model is out of the print range after enabling any of these functions (Raft, Support Horizontal Expansion, Fuzzy Skin, External Compensation, Material Shrinkage Compensation, Z Compensation or Z Hop)?</source>
        <translation>Continue to slice or not when the model is out of the print range after enabling any of these functions (Raft, Support Horizontal Expansion, Fuzzy Skin, External Compensation, Material Shrinkage Compensation, Z Compensation or Z Hop)?</translation>
    </message>
    <message>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation>Models are off the platform, do you want to continue slicing?</translation>
    </message>
    <message>
        <source>The model has been repaired.</source>
        <translation>The model has been repaired.</translation>
    </message>
    <message>
        <source>The Wiping Tower is off the platform, do you want to continue slicing?</source>
        <translation>The Wiping Tower is off the platform, do you want to continue slicing?</translation>
    </message>
    <message>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</translation>
    </message>
    <message>
        <source>No firmware available.</source>
        <translation>No firmware available.</translation>
    </message>
    <message>
        <source>No machine available.</source>
        <translation>No machine available.</translation>
    </message>
    <message>
        <source>No machine available, please connect %1 with USB before use &quot;Update Firmware&quot; function.</source>
        <translation>No machine available, please connect %1 with USB before use &quot;Update Firmware&quot; function.</translation>
    </message>
    <message>
        <source>Printing one at a time does not support to use both extruders.</source>
        <translation>Printing one at a time does not support to use both extruders.</translation>
    </message>
    <message>
        <source>Printing one at a time does not support to pause at heights.</source>
        <translation>Printing one at a time does not support to pause at heights.</translation>
    </message>
    <message>
        <source>Printing one at a time does not support Wiping Tower.</source>
        <translation>Printing one at a time does not support Wiping Tower.</translation>
    </message>
    <message>
        <source>Printing one at a time does not support Wall.</source>
        <translation>Printing one at a time does not support Wall.</translation>
    </message>
    <message>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation>File missing or can&apos;t find any application to open the %1 file.</translation>
    </message>
    <message>
        <source>Open image failed!</source>
        <translation>Open image failed!</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>Out of memory!</translation>
    </message>
    <message>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</translation>
    </message>
    <message>
        <source>Pre-extrusions of models will overlap. Please make space between models bigger.</source>
        <translation>Pre-extrusions of models will overlap. Please make space between models bigger.</translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>A profile with this name already exists.</translation>
    </message>
    <message>
        <source>Raft is suggested to add when printing under mirror/duplicate mode to guarantee the success rate. Would you like to add a Raft?</source>
        <translation>Raft is suggested to add when printing under mirror/duplicate mode to guarantee the success rate. Would you like to add a Raft?</translation>
    </message>
    <message>
        <source>A Raft or Brim is suggested for fixing Treelike Supports onto the plate. Would you like to add a Raft or Brim?</source>
        <translation>A Raft or Brim is suggested for fixing Treelike Supports onto the plate. Would you like to add a Raft or Brim?</translation>
    </message>
    <message>
        <source>A Raft or Brim is suggested for fixing Walls onto the plate. Would you like to add a Raft or Brim ?</source>
        <translation>A Raft or Brim is suggested for fixing Walls onto the plate. Would you like to add a Raft or Brim ?</translation>
    </message>
    <message>
        <source>Add wall or not? Suggest that add wall to scrape oozing from idle extruder in dual extrusion printing.</source>
        <translation>Add wall or not? Suggest that add wall to scrape oozing from idle extruder in dual extrusion printing.</translation>
    </message>
    <message>
        <source>Dual-extrusion models will not print correctly on a single-extruder printer. Convert to print with a single extruder?</source>
        <translation>Dual-extrusion models will not print correctly on a single-extruder printer. Convert to print with a single extruder?</translation>
    </message>
    <message>
        <source>This printer cannot support dual extruder working independently, convert to print with a single extruder?</source>
        <translation>This printer cannot support dual extruder working independently, convert to print with a single extruder?</translation>
    </message>
    <message>
        <source>Different types of supports cannot exist at the same time, do you want to delete existing supports then change supports type?</source>
        <translation>Different types of supports cannot exist at the same time, do you want to delete existing supports then change supports type?</translation>
    </message>
    <message>
        <source>Save changes to this file before closing?</source>
        <translation>Save changes to this file before closing?</translation>
    </message>
    <message>
        <source>Rafts of models will overlap. Please make space between models bigger.</source>
        <translation>Rafts of models will overlap. Please make space between models bigger.</translation>
    </message>
    <message>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation>Failed to remove file %1. Try again with a different file name.</translation>
    </message>
    <message>
        <source>Something went wrong during repairing model!</source>
        <translation>Something went wrong during repairing model!</translation>
    </message>
    <message>
        <source>Error occurred when clearing motherboard!</source>
        <translation>Error occurred when clearing motherboard!</translation>
    </message>
    <message>
        <source>Clear motherboard completed.</source>
        <translation>Clear motherboard completed.</translation>
    </message>
    <message>
        <source>Save file failed</source>
        <translation>Save file failed</translation>
    </message>
    <message>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</translation>
    </message>
    <message>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</translation>
    </message>
    <message>
        <source>Something went wrong during sending firmware!</source>
        <translation>Something went wrong during sending firmware!</translation>
    </message>
    <message>
        <source>Something went wrong during sending printing file!</source>
        <translation>Something went wrong during sending printing file!</translation>
    </message>
    <message>
        <source>Something went wrong during slicing!</source>
        <translation>Something went wrong during slicing!</translation>
    </message>
    <message>
        <source>You are running the latest version of Quovin 3D Slicer.</source>
        <translation>You are running the latest version of Quovin 3D Slicer.</translation>
    </message>
    <message>
        <source>A new version of Quovin 3D Slicer is available, would you like to download?</source>
        <translation>A new version of Quovin 3D Slicer is available, would you like to download?</translation>
    </message>
    <message>
        <source>The value of start layer need smaller than end layer.</source>
        <translation>The value of start layer need smaller than end layer.</translation>
    </message>
    <message>
        <source>Quovin 3D Slicer 3.24.0 stop support Quovin 3D Varrow, please download the latest DLP Slicing Software at www.quovin3d.example.</source>
        <translation>Quovin 3D Slicer 3.24.0 stop support Quovin 3D Varrow, please download the latest DLP Slicing Software at www.quovin3d.example.</translation>
    </message>
    <message>
        <source>Supports being out of the printing range after horizontal extension, continue slicing or not?</source>
        <translation>Supports being out of the printing range after horizontal extension, continue slicing or not?</translation>
    </message>
    <message>
        <source>Last task is in progress, pending...</source>
        <translation>Last task is in progress, pending...</translation>
    </message>
    <message>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation>Printer&apos;s TF card is out of space.</translation>
    </message>
    <message>
        <source>The thickness of top/bottom layer is too thin to print well (%1mm/%2mm), do you want to slice?</source>
        <translation>The thickness of top/bottom layer is too thin to print well (%1mm/%2mm), do you want to slice?</translation>
    </message>
    <message>
        <source>Update firmware task is in progress, pending...</source>
        <translation>Update firmware task is in progress, pending...</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>Unknown error!</translation>
    </message>
    <message>
        <source>Dual-extrusion gcode can&apos;t print on a single-extruder printer.</source>
        <translation>Dual-extrusion gcode can&apos;t print on a single-extruder printer.</translation>
    </message>
    <message>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</translation>
    </message>
    <message>
        <source>This printer cannot support dual extruder working independently, being unable to print this gcode.</source>
        <translation>This printer cannot support dual extruder working independently, being unable to print this gcode.</translation>
    </message>
    <message>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation>Modle with supports cannot support function of Surface to Platform.</translation>
    </message>
    <message>
        <source>All connections need to be disconnected first before updating the firmware. Do you want to disconnect all connections?</source>
        <translation>All connections need to be disconnected first before updating the firmware. Do you want to disconnect all connections?</translation>
    </message>
    <message>
        <source>Use support in printing Vase models, may lead to printing failure because of the possible dangling internal support, continue to slice?</source>
        <translation>Use support in printing Vase models, may lead to printing failure because of the possible dangling internal support, continue to slice?</translation>
    </message>
    <message>
        <source>The filename is too long to show on %1 (30 bytes), shorten the name to &quot;%2&quot;?</source>
        <translation>The filename is too long to show on %1 (30 bytes), shorten the name to &quot;%2&quot;?</translation>
    </message>
    <message>
        <source>Are you sure to stop printing?</source>
        <translation>Are you sure to stop printing?</translation>
    </message>
    <message>
        <source>Please upgrade to the High Speed suite and firmware version 3.0.</source>
        <translation>Please upgrade to the High Speed suite and firmware version 3.0.</translation>
    </message>
    <message>
        <source>Model cannot be split.</source>
        <translation>Model cannot be split.</translation>
    </message>
    <message>
        <source>Feedback title can not be blank.</source>
        <translation>Feedback title can not be blank.</translation>
    </message>
    <message>
        <source>Feedback content can not be blank.</source>
        <translation>Feedback content can not be blank.</translation>
    </message>
    <message>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation>Feedback title is too long, can not exceed %1 byte.</translation>
    </message>
    <message>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation>Feedback content is too long, can not exceed %1 byte.</translation>
    </message>
    <message>
        <source>Can not attach more than %1 file.</source>
        <translation>Can not attach more than %1 file.</translation>
    </message>
    <message>
        <source>Size of attached file can not exceed %1M.</source>
        <translation>Size of attached file can not exceed %1M.</translation>
    </message>
    <message>
        <source>Errors occurred while sending feedback.</source>
        <translation>Errors occurred while sending feedback.</translation>
    </message>
    <message>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</translation>
    </message>
    <message>
        <source>Are you sure to terminate sending feedback?</source>
        <translation>Are you sure to terminate sending feedback?</translation>
    </message>
    <message>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</translation>
    </message>
    <message>
        <source>Double click surface to touch build platform.</source>
        <translation>Double click surface to touch build platform.</translation>
    </message>
    <message>
        <source>Two ranges of the per-layer setting &quot;%1&quot; share a layer. Please correct them before slicing.</source>
        <translation>Two ranges of the per-layer setting &quot;%1&quot; share a layer. Please correct them before slicing.</translation>
    </message>
    <message>
        <source>Some of the file could not be read and was left out: %1 faces whose points are not numbers or lie out of range, and %2 lines that could not be read.</source>
        <translation>Some of the file could not be read and was left out: %1 faces whose points are not numbers or lie out of range, and %2 lines that could not be read.</translation>
    </message>
    <message>
        <source>Built-in slicing profiles could not be loaded; the slicing dialogs offer only those that could:</source>
        <translation>Built-in slicing profiles could not be loaded; the slicing dialogs offer only those that could:</translation>
    </message>
    <message>
        <source>Disconnecting, please wait...</source>
        <translation>Disconnecting, please wait...</translation>
    </message>
    <message>
        <source>Connecting, please wait...</source>
        <translation>Connecting, please wait...</translation>
    </message>
    <message>
        <source>Closing, please wait...</source>
        <translation>Closing, please wait...</translation>
    </message>
    <message>
        <source>The work has not ended yet. Please try again in a moment.</source>
        <translation>The work has not ended yet. Please try again in a moment.</translation>
    </message>
    <message>
        <source>%1 was not saved: its folder does not allow new files, and a file is never written over in place, where a failed save would lose it. Please save to another folder.</source>
        <translation>%1 was not saved: its folder does not allow new files, and a file is never written over in place, where a failed save would lose it. Please save to another folder.</translation>
    </message>
    <message>
        <source>The slicing engine does not honour these settings; the job was sliced without them:
%1</source>
        <translation>The slicing engine does not honour these settings; the job was sliced without them:
%1</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the file %1 cannot be written. The changes you make hold only until the program is closed.</source>
        <translation>Your settings could not be saved: the file %1 cannot be written. The changes you make hold only until the program is closed.</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends before its last face, and %1 faces are missing from the model.</source>
        <translation>The file is incomplete: it ends before its last face, and %1 faces are missing from the model.</translation>
    </message>
    <message>
        <source>The Wiping Tower stands on a model or its supports and would be printed through it. Do you want to continue slicing?</source>
        <translation>The Wiping Tower stands on a model or its supports and would be printed through it. Do you want to continue slicing?</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>The picture could not be read.</translation>
    </message>
    <message>
        <source>A size of the chosen shape is zero, negative or not a number. Enter sizes greater than zero.</source>
        <translation>A size of the chosen shape is zero, negative or not a number. Enter sizes greater than zero.</translation>
    </message>
    <message>
        <source>The model is too small to carry the picture: make its width and depth larger.</source>
        <translation>The model is too small to carry the picture: make its width and depth larger.</translation>
    </message>
    <message>
        <source>The model is too low to carry the picture: make its height larger.</source>
        <translation>The model is too low to carry the picture: make its height larger.</translation>
    </message>
    <message>
        <source>The shape is too narrow to carry the picture around it: make its diameter larger.</source>
        <translation>The shape is too narrow to carry the picture around it: make its diameter larger.</translation>
    </message>
    <message>
        <source>The shape is too large: the picture around it would need more faces than one model can hold. Make its diameter smaller.</source>
        <translation>The shape is too large: the picture around it would need more faces than one model can hold. Make its diameter smaller.</translation>
    </message>
    <message>
        <source>The solid end is as thick as the whole height: make the solid thickness smaller or the height larger.</source>
        <translation>The solid end is as thick as the whole height: make the solid thickness smaller or the height larger.</translation>
    </message>
    <message>
        <source>The wall is as thick as the radius: make the base thickness smaller or the diameter larger.</source>
        <translation>The wall is as thick as the radius: make the base thickness smaller or the diameter larger.</translation>
    </message>
    <message>
        <source>%1 part(s) could not be repaired and were kept as they were.</source>
        <translation>%1 part(s) could not be repaired and were kept as they were.</translation>
    </message>
    <message>
        <source>The model has been repaired as far as possible, but it still has defects.</source>
        <translation>The model has been repaired as far as possible, but it still has defects.</translation>
    </message>
    <message>
        <source>There is no free space left on the platform for the cut parts, so they stay where the model was.</source>
        <translation>There is no free space left on the platform for the cut parts, so they stay where the model was.</translation>
    </message>
    <message>
        <source>Save changes to the slicing profile &quot;%1&quot;?</source>
        <translation>Save changes to the slicing profile &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Defective model: %1</source>
        <translation>Defective model: %1</translation>
    </message>
    <message>
        <source>Some of the file could not be read and was left out: %1 faces whose points are not numbers or lie out of range.</source>
        <translation>Some of the file could not be read and was left out: %1 faces whose points are not numbers or lie out of range.</translation>
    </message>
    <message>
        <source>Some of the file could not be read and was left out: %1 lines that could not be read.</source>
        <translation>Some of the file could not be read and was left out: %1 lines that could not be read.</translation>
    </message>
    <message>
        <source>The slicer cannot slice these models: they reach beyond what the machine can print.</source>
        <translation>The slicer cannot slice these models: they reach beyond what the machine can print.</translation>
    </message>
    <message>
        <source>%1: %2 to %3 mm, beyond the plate&apos;s %4 to %5 mm</source>
        <translation>%1: %2 to %3 mm, beyond the plate&apos;s %4 to %5 mm</translation>
    </message>
    <message>
        <source>Height: %1 mm, above the machine&apos;s %2 mm</source>
        <translation>Height: %1 mm, above the machine&apos;s %2 mm</translation>
    </message>
    <message>
        <source>Height: %1 mm, below the middle of the first layer at %2 mm</source>
        <translation>Height: %1 mm, below the middle of the first layer at %2 mm</translation>
    </message>
    <message>
        <source>No update service is configured, so there is nowhere to look for a newer version.</source>
        <translation>No update service is configured, so there is nowhere to look for a newer version.</translation>
    </message>
    <message>
        <source>No files are stored on the printer.</source>
        <translation>No files are stored on the printer.</translation>
    </message>
    <message>
        <source>Do you want to pause printing?</source>
        <translation>Do you want to pause printing?</translation>
    </message>
    <message>
        <source>Nothing is printed between %1 and %2 mm; the parts above would print in the air.</source>
        <translation>Nothing is printed between %1 and %2 mm; the parts above would print in the air.</translation>
    </message>
    <message>
        <source>The job has only %1 layers, so the print does not pause at these pause layers: %2</source>
        <translation>The job has only %1 layers, so the print does not pause at these pause layers: %2</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Reason: %1</translation>
    </message>
    <message>
        <source>Another machine model</source>
        <translation>Another machine model</translation>
    </message>
    <message>
        <source>Out of space</source>
        <translation>Out of space</translation>
    </message>
    <message>
        <source>Upload stopped</source>
        <translation>Upload stopped</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>Connection lost</translation>
    </message>
    <message>
        <source>Waiting to send</source>
        <translation>Waiting to send</translation>
    </message>
    <message>
        <source>The job did not reach these printers:</source>
        <translation>The job did not reach these printers:</translation>
    </message>
    <message>
        <source>Tick the printers that are to get the job.</source>
        <translation>Tick the printers that are to get the job.</translation>
    </message>
    <message>
        <source>None of the ticked printers is idle; a job goes to idle printers only.</source>
        <translation>None of the ticked printers is idle; a job goes to idle printers only.</translation>
    </message>
    <message>
        <source>There is no job a printer can take.</source>
        <translation>There is no job a printer can take.</translation>
    </message>
    <message>
        <source>The wiping tower cannot stand here: its base would reach beyond the platform. Click further inside the platform.</source>
        <translation>The wiping tower cannot stand here: its base would reach beyond the platform. Click further inside the platform.</translation>
    </message>
    <message>
        <source>The wiping tower cannot stand here: it would stand on a model or its supports. Click on free platform space.</source>
        <translation>The wiping tower cannot stand here: it would stand on a model or its supports. Click on free platform space.</translation>
    </message>
    <message>
        <source>Copies that found no free space on the platform: %1 of %2. They stand beside the platform.</source>
        <translation>Copies that found no free space on the platform: %1 of %2. They stand beside the platform.</translation>
    </message>
    <message>
        <source>Models that did not fit on the platform: %1 of %2. They reach beyond it.</source>
        <translation>Models that did not fit on the platform: %1 of %2. They reach beyond it.</translation>
    </message>
    <message>
        <source>The cut plane does not cross the selected models, so there is nothing to cut. Move the plane into the models.</source>
        <translation>The cut plane does not cross the selected models, so there is nothing to cut. Move the plane into the models.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>The folder %1 does not exist.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 is a folder.</translation>
    </message>
    <message>
        <source>%1 cannot be written to.</source>
        <translation>%1 cannot be written to.</translation>
    </message>
    <message>
        <source>A mail address holds a line break or an angle bracket.</source>
        <translation>A mail address holds a line break or an angle bracket.</translation>
    </message>
    <message>
        <source>No mail server is configured: %1 is a placeholder.</source>
        <translation>No mail server is configured: %1 is a placeholder.</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate cannot be trusted.</source>
        <translation>The mail server&apos;s certificate cannot be trusted.</translation>
    </message>
    <message>
        <source>The mail server refused the request (reply %1).</source>
        <translation>The mail server refused the request (reply %1).</translation>
    </message>
    <message>
        <source>The mail server&apos;s answer could not be understood.</source>
        <translation>The mail server&apos;s answer could not be understood.</translation>
    </message>
    <message>
        <source>The mail server offers no encryption, so the password was not sent.</source>
        <translation>The mail server offers no encryption, so the password was not sent.</translation>
    </message>
    <message>
        <source>The mail server could not be reached within %1 ms.</source>
        <translation>The mail server could not be reached within %1 ms.</translation>
    </message>
    <message>
        <source>The mail server did not answer within %1 ms.</source>
        <translation>The mail server did not answer within %1 ms.</translation>
    </message>
    <message>
        <source>Sending the message to the mail server timed out after %1 ms.</source>
        <translation>Sending the message to the mail server timed out after %1 ms.</translation>
    </message>
    <message>
        <source>The mail server refused the connection.</source>
        <translation>The mail server refused the connection.</translation>
    </message>
    <message>
        <source>The mail server&apos;s address could not be found.</source>
        <translation>The mail server&apos;s address could not be found.</translation>
    </message>
    <message>
        <source>The mail server closed the connection.</source>
        <translation>The mail server closed the connection.</translation>
    </message>
    <message>
        <source>The connection to the mail server failed.</source>
        <translation>The connection to the mail server failed.</translation>
    </message>
    <message>
        <source>The attached file %1 could not be read.</source>
        <translation>The attached file %1 could not be read.</translation>
    </message>
    <message>
        <source>Only values from %1 to %2 are possible; %3 is used.</source>
        <translation>Only values from %1 to %2 are possible; %3 is used.</translation>
    </message>
    <message>
        <source>Not a number: enter a value from %1 to %2.</source>
        <translation>Not a number: enter a value from %1 to %2.</translation>
    </message>
    <message>
        <source>Nothing of %3 is printed between %1 and %2 mm; the parts above would print in the air.</source>
        <translation>Nothing of %3 is printed between %1 and %2 mm; the parts above would print in the air.</translation>
    </message>
    <message>
        <source>Nothing is printed between %1 and %2 mm; the parts above stand on supports there, apart from the parts below.</source>
        <translation>Nothing is printed between %1 and %2 mm; the parts above stand on supports there, apart from the parts below.</translation>
    </message>
    <message>
        <source>Nothing of %3 is printed between %1 and %2 mm; the parts above stand on supports there, apart from the parts below.</source>
        <translation>Nothing of %3 is printed between %1 and %2 mm; the parts above stand on supports there, apart from the parts below.</translation>
    </message>
    <message>
        <source>Rounded to %1, the nearest value this field can hold.</source>
        <translation>Rounded to %1, the nearest value this field can hold.</translation>
    </message>
    <message>
        <source>%1 is not a valid network address.</source>
        <translation>%1 is not a valid network address.</translation>
    </message>
    <message>
        <source>%1 refused the connection: no printer accepts connections at this port.</source>
        <translation>%1 refused the connection: no printer accepts connections at this port.</translation>
    </message>
    <message>
        <source>%1 did not answer. Check the address and that the printer is switched on and in this network.</source>
        <translation>%1 did not answer. Check the address and that the printer is switched on and in this network.</translation>
    </message>
    <message>
        <source>%1 accepted the connection but did not answer as a printer: check the port.</source>
        <translation>%1 accepted the connection but did not answer as a printer: check the port.</translation>
    </message>
    <message>
        <source>File unreadable</source>
        <translation>File unreadable</translation>
    </message>
    <message>
        <source>The print file %1 could not be read: %2</source>
        <translation>The print file %1 could not be read: %2</translation>
    </message>
    <message>
        <source>The slicer cannot slice this print: it reaches beyond what the machine can print.</source>
        <translation>The slicer cannot slice this print: it reaches beyond what the machine can print.</translation>
    </message>
    <message>
        <source>The wiping tower reaches beyond the plate.</source>
        <translation>The wiping tower reaches beyond the plate.</translation>
    </message>
    <message>
        <source>The raft around the wiping tower reaches beyond the plate.</source>
        <translation>The raft around the wiping tower reaches beyond the plate.</translation>
    </message>
    <message>
        <source>The brim around the wiping tower reaches beyond the plate.</source>
        <translation>The brim around the wiping tower reaches beyond the plate.</translation>
    </message>
    <message>
        <source>The skirt around the wiping tower reaches beyond the plate.</source>
        <translation>The skirt around the wiping tower reaches beyond the plate.</translation>
    </message>
    <message>
        <source>Beside the plate: %1</source>
        <translation>Beside the plate: %1</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>Models</translation>
    </message>
    <message>
        <source>Skirt or Brim</source>
        <translation>Skirt or Brim</translation>
    </message>
    <message>
        <source>The wiping tower cannot stand here: the raft, brim or skirt the slice lays around it would reach beyond the platform. Click further inside the platform.</source>
        <translation>The wiping tower cannot stand here: the raft, brim or skirt the slice lays around it would reach beyond the platform. Click further inside the platform.</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>The picture has too few pixels for this shape: it is %1 x %2 pixels. Use a larger picture.</source>
        <translation>The picture has too few pixels for this shape: it is %1 x %2 pixels. Use a larger picture.</translation>
    </message>
    <message>
        <source>The web page %1 could not be opened: no web browser could be started.</source>
        <translation>The web page %1 could not be opened: no web browser could be started.</translation>
    </message>
    <message>
        <source>Stopped reading</source>
        <translation>Stopped reading</translation>
    </message>
    <message>
        <source>The printer took nothing for %1 s.</source>
        <translation>The printer took nothing for %1 s.</translation>
    </message>
    <message>
        <source>it kept changing while it was copied</source>
        <translation>it kept changing while it was copied</translation>
    </message>
    <message>
        <source>(the part at X %1 to %2 mm, Y %3 to %4 mm)</source>
        <translation>(the part at X %1 to %2 mm, Y %3 to %4 mm)</translation>
    </message>
    <message>
        <source>Between %1 and %2 mm the parts above stand on supports alone.</source>
        <translation>Between %1 and %2 mm the parts above stand on supports alone.</translation>
    </message>
    <message>
        <source>Nothing of %3 is printed between %1 and %2 mm; the parts above stand on supports alone.</source>
        <translation>Nothing of %3 is printed between %1 and %2 mm; the parts above stand on supports alone.</translation>
    </message>
    <message>
        <source>The purge line at Y %1 mm, from X %2 to %3 mm, runs under what the first layer prints, and would along the other edge of the plate too: the first layer prints over it. Move the models away from the front or back edge of the plate.</source>
        <translation>The purge line at Y %1 mm, from X %2 to %3 mm, runs under what the first layer prints, and would along the other edge of the plate too: the first layer prints over it. Move the models away from the front or back edge of the plate.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was given up: a model it was chosen for is no longer on the platform.</source>
        <translation>&quot;%1&quot; was given up: a model it was chosen for is no longer on the platform.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was given up: a model it was chosen for was changed meanwhile.</source>
        <translation>&quot;%1&quot; was given up: a model it was chosen for was changed meanwhile.</translation>
    </message>
    <message>
        <source>%1 cannot be found: it was moved or deleted since it was last opened.</source>
        <translation>%1 cannot be found: it was moved or deleted since it was last opened.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was given up: the platform was changed meanwhile.</source>
        <translation>&quot;%1&quot; was given up: the platform was changed meanwhile.</translation>
    </message>
</context>
<context>
    <name>extruder</name>
    <message>
        <source>Right Cooling Temperature</source>
        <translation>Right Cooling Temperature</translation>
    </message>
    <message>
        <source>Left Cooling Temperature</source>
        <translation>Left Cooling Temperature</translation>
    </message>
</context>
<context>
    <name>material</name>
    <message>
        <source>Custom Material</source>
        <translation>Custom Material</translation>
    </message>
    <message>
        <source>Conductive PLA</source>
        <translation>Conductive PLA</translation>
    </message>
    <message>
        <source>Flexible Filament</source>
        <translation>Flexible Filament</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Wood</translation>
    </message>
</context>
<context>
    <name>motor</name>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disable</translation>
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
        <translation>Fast</translation>
    </message>
</context>
<context>
    <name>raft</name>
    <message>
        <source>Margin</source>
        <translation>Margin</translation>
    </message>
</context>
<context>
    <name>roll</name>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Reverse</translation>
    </message>
</context>
<context>
    <name>temp</name>
    <message>
        <source>Extruder Current</source>
        <translation>Extruder Current</translation>
    </message>
    <message>
        <source>Extruder Target</source>
        <translation>Extruder Target</translation>
    </message>
    <message>
        <source>Right Current</source>
        <translation>Right Current</translation>
    </message>
    <message>
        <source>Right Target</source>
        <translation>Right Target</translation>
    </message>
    <message>
        <source>Left Current</source>
        <translation>Left Current</translation>
    </message>
    <message>
        <source>Left Target</source>
        <translation>Left Target</translation>
    </message>
    <message>
        <source>Platform Current</source>
        <translation>Platform Current</translation>
    </message>
    <message>
        <source>Platform Target</source>
        <translation>Platform Target</translation>
    </message>
</context>
<context>
    <name>tip</name>
    <message>
        <source>Extruder&apos;s temperature during printing.</source>
        <translation>Extruder&apos;s temperature during printing.</translation>
    </message>
    <message>
        <source>Appropriate temperature of build plate can improve adhesion and help
large models avoid warping.</source>
        <translation>Appropriate temperature of build plate can improve adhesion and help
large models avoid warping.</translation>
    </message>
    <message>
        <source>The setting time for maintaining heat balance before starting printing,
when set to 0, the printer starts printing immediately when the get the
purpose tempurature.</source>
        <translation>The setting time for maintaining heat balance before starting printing,
when set to 0, the printer starts printing immediately when the get the
purpose tempurature.</translation>
    </message>
    <message>
        <source>Set printing temperature according to different layers for better quality.</source>
        <translation>Set printing temperature according to different layers for better quality.</translation>
    </message>
    <message>
        <source>Select modules needed to control temperature when added, it will get work
during printing.</source>
        <translation>Select modules needed to control temperature when added, it will get work
during printing.</translation>
    </message>
    <message>
        <source>Include selected temperature control start layer.</source>
        <translation>Include selected temperature control start layer.</translation>
    </message>
    <message>
        <source>Include selected temperature control end layer.</source>
        <translation>Include selected temperature control end layer.</translation>
    </message>
    <message>
        <source>Thickness of each layer. The less thickness of layers, the more time
will be used and the better model will be printed.</source>
        <translation>Thickness of each layer. The less thickness of layers, the more time
will be used and the better model will be printed.</translation>
    </message>
    <message>
        <source>When printed with thinner layers, comparative thicker bottom layer
could improve adhesion and tolerance for non-perfect build plates.</source>
        <translation>When printed with thinner layers, comparative thicker bottom layer
could improve adhesion and tolerance for non-perfect build plates.</translation>
    </message>
    <message>
        <source>Base speed at which extruder moves during extrusion, which is the base
value of subsequent speeds counting.</source>
        <translation>Base speed at which extruder moves during extrusion, which is the base
value of subsequent speeds counting.</translation>
    </message>
    <message>
        <source>Speed at which extruder moves when not extruding filament.</source>
        <translation>Speed at which extruder moves when not extruding filament.</translation>
    </message>
    <message>
        <source>The minimum movement speed during extrusion.</source>
        <translation>The minimum movement speed during extrusion.</translation>
    </message>
    <message>
        <source>To limit the print speed of first layer, which will help with adhesion.
When enabling Raft, this limit will not apply.</source>
        <translation>To limit the print speed of first layer, which will help with adhesion.
When enabling Raft, this limit will not apply.</translation>
    </message>
    <message>
        <source>To limit the travel speed of first layer, which will help with adhesion.
When enabling Raft, this limit will not apply.</source>
        <translation>To limit the travel speed of first layer, which will help with adhesion.
When enabling Raft, this limit will not apply.</translation>
    </message>
    <message>
        <source>Slow down first few layers settings, improve successful rate; If you set
the option to 3 layers, 3 0mm/s, the speed at the layer 2 to layer 4 will
be 30mm/s The first layer is not controlled by the command; When
setting to 0, the command would not take effect.</source>
        <translation>Slow down first few layers settings, improve successful rate; If you set
the option to 3 layers, 3 0mm/s, the speed at the layer 2 to layer 4 will
be 30mm/s The first layer is not controlled by the command; When
setting to 0, the command would not take effect.</translation>
    </message>
    <message>
        <source>When enabling &quot;Slow down for overhangs&quot;, extrusion lines of the wall 
will be divided into several groups according to different overhang degrees. 
And lines with different overhang degrees will be mapped to different printing speeds.</source>
        <translation>When enabling &quot;Slow down for overhangs&quot;, extrusion lines of the wall 
will be divided into several groups according to different overhang degrees. 
And lines with different overhang degrees will be mapped to different printing speeds.</translation>
    </message>
    <message>
        <source>Length of filament to be pulled back into nozzle before extruder
traveling or changing, which help prevent from stringing and oozing.</source>
        <translation>Length of filament to be pulled back into nozzle before extruder
traveling or changing, which help prevent from stringing and oozing.</translation>
    </message>
    <message>
        <source>Used to reduce retraction, but stringing appears easily on top solid layer.
Choose &quot;No&quot; to avoid the issue.</source>
        <translation>Used to reduce retraction, but stringing appears easily on top solid layer.
Choose &quot;No&quot; to avoid the issue.</translation>
    </message>
    <message>
        <source>Number of paths superimposed for building the shell, more paths make thicker shell.</source>
        <translation>Number of paths superimposed for building the shell, more paths make thicker shell.</translation>
    </message>
    <message>
        <source>The maximum allowed overlap for perimeters inside a thin wall.</source>
        <translation>The maximum allowed overlap for perimeters inside a thin wall.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing outer-most perimeter.</source>
        <translation>Percentage of Base Print Speed for printing outer-most perimeter.</translation>
    </message>
    <message>
        <source>To limit the print speed of outer-most perimeter.</source>
        <translation>To limit the print speed of outer-most perimeter.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing inner perimeters
which is visible when print done.</source>
        <translation>Percentage of Base Print Speed for printing inner perimeters
which is visible when print done.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing inner perimeters
which is invisible when print done.</source>
        <translation>Percentage of Base Print Speed for printing inner perimeters
which is invisible when print done.</translation>
    </message>
    <message>
        <source>Determines the rule of selecting layer start points.</source>
        <translation>Determines the rule of selecting layer start points.</translation>
    </message>
    <message>
        <source>All layer start points are aligned as close as possible to specified XY location.</source>
        <translation>All layer start points are aligned as close as possible to specified XY location.</translation>
    </message>
    <message>
        <source>Priority use &quot;inner recess point&quot; as the start point, or use
&quot;closest to specific location&quot; as the start point.</source>
        <translation>Priority use &quot;inner recess point&quot; as the start point, or use
&quot;closest to specific location&quot; as the start point.</translation>
    </message>
    <message>
        <source>Layer start points are randomly distributed all over the model.</source>
        <translation>Layer start points are randomly distributed all over the model.</translation>
    </message>
    <message>
        <source>X-coordinate where all layer start points are aligned.</source>
        <translation>X-coordinate where all layer start points are aligned.</translation>
    </message>
    <message>
        <source>Y-coordinate where all layer start points are aligned.</source>
        <translation>Y-coordinate where all layer start points are aligned.</translation>
    </message>
    <message>
        <source>Allow to adjust start points location when needed, which select
a location as start point except &quot;closest to specific location&quot;.
Suggest to select &quot;No&quot; when printing upright reliefs.</source>
        <translation>Allow to adjust start points location when needed, which select
a location as start point except &quot;closest to specific location&quot;.
Suggest to select &quot;No&quot; when printing upright reliefs.</translation>
    </message>
    <message>
        <source>Number of solid layers on the upper surface of model.</source>
        <translation>Number of solid layers on the upper surface of model.</translation>
    </message>
    <message>
        <source>Number of solid layers on the under surface of model.</source>
        <translation>Number of solid layers on the under surface of model.</translation>
    </message>
    <message>
        <source>Determines the interior solidity of the model.</source>
        <translation>Determines the interior solidity of the model.</translation>
    </message>
    <message>
        <source>Determines the infill pattern for the interior of model. Hexagon infill is with the
highest strength while line infill is with the shortest print time. Triangle infill takes
slightly more time than line infill, but with more cohesiveness between layers.</source>
        <translation>Determines the infill pattern for the interior of model. Hexagon infill is with the
highest strength while line infill is with the shortest print time. Triangle infill takes
slightly more time than line infill, but with more cohesiveness between layers.</translation>
    </message>
    <message>
        <source>
3D Infill is a 3D spiral infill shape, generally used when infilling density is lower,
and it is recommended to turn off combined infill function.</source>
        <translation>
3D Infill is a 3D spiral infill shape, generally used when infilling density is lower,
and it is recommended to turn off combined infill function.</translation>
    </message>
    <message>
        <source>The infill path direction of first layer (each triangle infill layer
has same path direction).</source>
        <translation>The infill path direction of first layer (each triangle infill layer
has same path direction).</translation>
    </message>
    <message>
        <source>The angle between two adjacent infill layers path.</source>
        <translation>The angle between two adjacent infill layers path.</translation>
    </message>
    <message>
        <source>Percentage of extrusion width that will overlap between infill and perimeters.</source>
        <translation>Percentage of extrusion width that will overlap between infill and perimeters.</translation>
    </message>
    <message>
        <source>It can be used to print the single layer model without seams. Under this circumstance,
the number of perimeter shells is constant to be 1, the density of infill is constant to be
0, and the number of top solid layers is default to be 0.</source>
        <translation>It can be used to print the single layer model without seams. Under this circumstance,
the number of perimeter shells is constant to be 1, the density of infill is constant to be
0, and the number of top solid layers is default to be 0.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing top and bottom solid infill.</source>
        <translation>Percentage of Base Print Speed for printing top and bottom solid infill.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing interior infill.</source>
        <translation>Percentage of Base Print Speed for printing interior infill.</translation>
    </message>
    <message>
        <source>This option allows to combine the overlapped infill to speed up printing.
After combined, infill will be thicker while the thickness of perimeter keeps
unchanged. And the combined layer height of Solid Infill is suggested not
more than 0.2mm.</source>
        <translation>This option allows to combine the overlapped infill to speed up printing.
After combined, infill will be thicker while the thickness of perimeter keeps
unchanged. And the combined layer height of Solid Infill is suggested not
more than 0.2mm.</translation>
    </message>
    <message>
        <source>This option allows to combine the overlapped infill to speed up printing.
After combined, infill will be thicker while the thickness of perimeter keeps
unchanged. And the combined layer height of Sparse Infill is suggested not
more than 0.36mm.</source>
        <translation>This option allows to combine the overlapped infill to speed up printing.
After combined, infill will be thicker while the thickness of perimeter keeps
unchanged. And the combined layer height of Sparse Infill is suggested not
more than 0.36mm.</translation>
    </message>
    <message>
        <source>When printing area of an layer is smaller than the threshold area, Quovin 3D Slicer
will not do the combined infilling in this layer, to increase the printing time of
this layer and make sure filament has cooled down before printing next layer.</source>
        <translation>When printing area of an layer is smaller than the threshold area, Quovin 3D Slicer
will not do the combined infilling in this layer, to increase the printing time of
this layer and make sure filament has cooled down before printing next layer.</translation>
    </message>
    <message>
        <source>At regular intervals layer, force several solid layers to make model more
solid. 0 means not activated.</source>
        <translation>At regular intervals layer, force several solid layers to make model more
solid. 0 means not activated.</translation>
    </message>
    <message>
        <source>The number of solid layers force added.</source>
        <translation>The number of solid layers force added.</translation>
    </message>
    <message>
        <source>Add adding infill layer control command, which is helpful for strengthening
intensity of materials partly according to the need of model design. Infill flowrate
control has specific setted flowrate from start layer to end layer.</source>
        <translation>Add adding infill layer control command, which is helpful for strengthening
intensity of materials partly according to the need of model design. Infill flowrate
control has specific setted flowrate from start layer to end layer.</translation>
    </message>
    <message>
        <source>Increase the infill density for model reinforcement when the area or width
is smaller than the set value.</source>
        <translation>Increase the infill density for model reinforcement when the area or width
is smaller than the set value.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing linear supports.</source>
        <translation>Percentage of Base Print Speed for printing linear supports.</translation>
    </message>
    <message>
        <source>Determines the minimum horizontal space between model and supports,
which makes supports easier to be removed.</source>
        <translation>Determines the minimum horizontal space between model and supports,
which makes supports easier to be removed.</translation>
    </message>
    <message>
        <source>Determines the vertical space between model and supports, which makes
supports easier to be removed.</source>
        <translation>Determines the vertical space between model and supports, which makes
supports easier to be removed.</translation>
    </message>
    <message>
        <source>Determines the vertical space between Raft and supports, which makes
supports easier to remove.</source>
        <translation>Determines the vertical space between Raft and supports, which makes
supports easier to remove.</translation>
    </message>
    <message>
        <source>Set path shape of linear support, polyline-shaped path is more beneficial for
support removal while grid-shaped path support structure is more stable.</source>
        <translation>Set path shape of linear support, polyline-shaped path is more beneficial for
support removal while grid-shaped path support structure is more stable.</translation>
    </message>
    <message>
        <source>Set support path density, the larger path density makes more stable
support, but longer printing time and more filament consumption as well.</source>
        <translation>Set support path density, the larger path density makes more stable
support, but longer printing time and more filament consumption as well.</translation>
    </message>
    <message>
        <source>Determines the space between adjacent support paths. Smaller space give finer
surface supported, but take more time to print and against to supports removing.</source>
        <translation>Determines the space between adjacent support paths. Smaller space give finer
surface supported, but take more time to print and against to supports removing.</translation>
    </message>
    <message>
        <source>The angle between support printing path and the first layer infill printing path.</source>
        <translation>The angle between support printing path and the first layer infill printing path.</translation>
    </message>
    <message>
        <source>Setting higher thickness to get the more solid support, while lower thickness
result in easy-remove support.</source>
        <translation>Setting higher thickness to get the more solid support, while lower thickness
result in easy-remove support.</translation>
    </message>
    <message>
        <source>Solid top of linear supports will improve printing quality of interface between
model and supports, but makes supports harder to remove.</source>
        <translation>Solid top of linear supports will improve printing quality of interface between
model and supports, but makes supports harder to remove.</translation>
    </message>
    <message>
        <source>Extend the supports horizontally to avoid the lack of supports at the edge of the model.</source>
        <translation>Extend the supports horizontally to avoid the lack of supports at the edge of the model.</translation>
    </message>
    <message>
        <source>Print ountline of line support region or not? Print outline to aviod the problem
of incomplete region with line support, otherwise it is better to strip support.</source>
        <translation>Print ountline of line support region or not? Print outline to aviod the problem
of incomplete region with line support, otherwise it is better to strip support.</translation>
    </message>
    <message>
        <source>The addition of a support base plate helps stabilize support printing.</source>
        <translation>The addition of a support base plate helps stabilize support printing.</translation>
    </message>
    <message>
        <source>The greater the density of the bottom valve, the stronger and stronger it takes, the longer the printing time required.</source>
        <translation>The greater the density of the bottom valve, the stronger and stronger it takes, the longer the printing time required.</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing treelike support.</source>
        <translation>Percentage of Base Print Speed for printing treelike support.</translation>
    </message>
    <message>
        <source>Number of paths superimposed for building treelike support shell.
More paths will generate a thicker skin.</source>
        <translation>Number of paths superimposed for building treelike support shell.
More paths will generate a thicker skin.</translation>
    </message>
    <message>
        <source>Auto setup Z Hop parameters. Lift the extruder or lower the platform
when the extruder is traveling, to avoid the tree support from being
knocked down by the extruder.</source>
        <translation>Auto setup Z Hop parameters. Lift the extruder or lower the platform
when the extruder is traveling, to avoid the tree support from being
knocked down by the extruder.</translation>
    </message>
    <message>
        <source>Creates a raft below the model which can help with adhesion and tolerance for non-perfect build plates.</source>
        <translation>Creates a raft below the model which can help with adhesion and tolerance for non-perfect build plates.</translation>
    </message>
    <message>
        <source>Raft offset from the outline of the model&apos;s first layer.</source>
        <translation>Raft offset from the outline of the model&apos;s first layer.</translation>
    </message>
    <message>
        <source>Determines the vertical space between model and raft, which makes raft easier to be removed.</source>
        <translation>Determines the vertical space between model and raft, which makes raft easier to be removed.</translation>
    </message>
    <message>
        <source>Set the extrusion ratio for the first layer; the higher the extrusion ratio,
the better the first layer and the more difficult for the raft to be removed.</source>
        <translation>Set the extrusion ratio for the first layer; the higher the extrusion ratio,
the better the first layer and the more difficult for the raft to be removed.</translation>
    </message>
    <message>
        <source>Limits the print speed of the first layer above raft to make models stick to raft better.</source>
        <translation>Limits the print speed of the first layer above raft to make models stick to raft better.</translation>
    </message>
    <message>
        <source>Higher bottom layer height will improve adhesion for non-perfect build plates.
When build plate temperature is high, the thicker raft also has better insulation.</source>
        <translation>Higher bottom layer height will improve adhesion for non-perfect build plates.
When build plate temperature is high, the thicker raft also has better insulation.</translation>
    </message>
    <message>
        <source>Wider bottom path width makes it easier to paste raft to the build plate,
but the wider path requires the lower printing speed.</source>
        <translation>Wider bottom path width makes it easier to paste raft to the build plate,
but the wider path requires the lower printing speed.</translation>
    </message>
    <message>
        <source>The higher filling density, the more stable the raft will paste to build
plate, the longer printing time.</source>
        <translation>The higher filling density, the more stable the raft will paste to build
plate, the longer printing time.</translation>
    </message>
    <message>
        <source>The higher layer height, the wider extrusion, the slower printing speed
should be chosen, or extruder will not be able to extrusion in time.</source>
        <translation>The higher layer height, the wider extrusion, the slower printing speed
should be chosen, or extruder will not be able to extrusion in time.</translation>
    </message>
    <message>
        <source>The thickness of middle raft (transition layers).</source>
        <translation>The thickness of middle raft (transition layers).</translation>
    </message>
    <message>
        <source>The layers of middle raft (transition layers).</source>
        <translation>The layers of middle raft (transition layers).</translation>
    </message>
    <message>
        <source>The lower printing speed, the easier to paste transition layer on bottom layer,
the more printing time it will take.</source>
        <translation>The lower printing speed, the easier to paste transition layer on bottom layer,
the more printing time it will take.</translation>
    </message>
    <message>
        <source>The thickness of raft top solid layers.</source>
        <translation>The thickness of raft top solid layers.</translation>
    </message>
    <message>
        <source>The layers of top raft, when build plate temperature is higher than %1,
it is recommended to print more layers to improve the thermal insulation.</source>
        <translation>The layers of top raft, when build plate temperature is higher than %1,
it is recommended to print more layers to improve the thermal insulation.</translation>
    </message>
    <message>
        <source>The lower speed, the better surface finish the top raft will have, the
longer printing time.</source>
        <translation>The lower speed, the better surface finish the top raft will have, the
longer printing time.</translation>
    </message>
    <message>
        <source>Print an extra extrusion path before model printing for stable extrusion later.</source>
        <translation>Print an extra extrusion path before model printing for stable extrusion later.</translation>
    </message>
    <message>
        <source>Determines the spacing between pre-extrusion path and the outline of the model&apos;s first layer.</source>
        <translation>Determines the spacing between pre-extrusion path and the outline of the model&apos;s first layer.</translation>
    </message>
    <message>
        <source>Determines the length of pre-extrusion path.</source>
        <translation>Determines the length of pre-extrusion path.</translation>
    </message>
    <message>
        <source>Speed at which the filament is pre-extruded.</source>
        <translation>Speed at which the filament is pre-extruded.</translation>
    </message>
    <message>
        <source>Creates a wall around the model to scrape oozing from the idle extruder.
It&apos;s suggested to enable in dual extrusion printing.</source>
        <translation>Creates a wall around the model to scrape oozing from the idle extruder.
It&apos;s suggested to enable in dual extrusion printing.</translation>
    </message>
    <message>
        <source>Number of paths superimposed for building wall. More paths will
generate a higher strength wall but take more print time.</source>
        <translation>Number of paths superimposed for building wall. More paths will
generate a higher strength wall but take more print time.</translation>
    </message>
    <message>
        <source>Determines the spacing between model and wall.</source>
        <translation>Determines the spacing between model and wall.</translation>
    </message>
    <message>
        <source>Speed at which the wall is printed.</source>
        <translation>Speed at which the wall is printed.</translation>
    </message>
    <message>
        <source>Expand the outline of model&apos;s bottom layers to a Brim which helps
anchor the edges of the model to the plate to avoid warping.</source>
        <translation>Expand the outline of model&apos;s bottom layers to a Brim which helps
anchor the edges of the model to the plate to avoid warping.</translation>
    </message>
    <message>
        <source>The contact area between the model and the build plate. If the data
lower than this value, birm will be added automatically.</source>
        <translation>The contact area between the model and the build plate. If the data
lower than this value, birm will be added automatically.</translation>
    </message>
    <message>
        <source>The width of Brim, the wider brim is, the more stable it will be
the longer it will take.</source>
        <translation>The width of Brim, the wider brim is, the more stable it will be
the longer it will take.</translation>
    </message>
    <message>
        <source>A smaller gap can improve the connection strength while
a larger gap will make disassembling easier.</source>
        <translation>A smaller gap can improve the connection strength while
a larger gap will make disassembling easier.</translation>
    </message>
    <message>
        <source>The more layer of Brim the better anchoring the edges of the model,
the harder to remove.</source>
        <translation>The more layer of Brim the better anchoring the edges of the model,
the harder to remove.</translation>
    </message>
    <message>
        <source>Speed at which the Brim is printed.</source>
        <translation>Speed at which the Brim is printed.</translation>
    </message>
    <message>
        <source>The width of extrusion path. The default value is 0.4mm which equals the diameter of nozzle.</source>
        <translation>The width of extrusion path. The default value is 0.4mm which equals the diameter of nozzle.</translation>
    </message>
    <message>
        <source>Determines the extrusion path resolution when model is over-detailed. The bigger the value is,
the lower path coordinate resolution is. However, the extrusion precision will be higher.</source>
        <translation>Determines the extrusion path resolution when model is over-detailed. The bigger the value is,
the lower path coordinate resolution is. However, the extrusion precision will be higher.</translation>
    </message>
    <message>
        <source>Extrusion multiplier for all extrusion movements.</source>
        <translation>Extrusion multiplier for all extrusion movements.</translation>
    </message>
    <message>
        <source>Extrusion multiplier for the first layer extrusion movement.</source>
        <translation>Extrusion multiplier for the first layer extrusion movement.</translation>
    </message>
    <message>
        <source>Go over the top surface one additional time, but this time extruding very
little material. This is meant to melt the plastic on top further, creating a
smoother surface. The pressure is the nozzle chamber is kept high so that
the creases in the surface are filled with material.</source>
        <translation>Go over the top surface one additional time, but this time extruding very
little material. This is meant to melt the plastic on top further, creating a
smoother surface. The pressure is the nozzle chamber is kept high so that
the creases in the surface are filled with material.</translation>
    </message>
    <message>
        <source>Randomly jitter while printing the outer wall, so that the surface has a
rough and fuzzy look.</source>
        <translation>Randomly jitter while printing the outer wall, so that the surface has a
rough and fuzzy look.</translation>
    </message>
    <message>
        <source>Jitter only the parts&apos; outlines ans not the parts&apos; holes.</source>
        <translation>Jitter only the parts&apos; outlines ans not the parts&apos; holes.</translation>
    </message>
    <message>
        <source>The width within which to jitter, It&apos;s advised to keep this below the outer
wall width, since the inner walls are unaltered.</source>
        <translation>The width within which to jitter, It&apos;s advised to keep this below the outer
wall width, since the inner walls are unaltered.</translation>
    </message>
    <message>
        <source>The average distance between the random points introduced on each line segment.
Note that the original points of the polygon are discarded, so a high smoothness
results in a reduction of the resolution, This value must be higher than half the Fuzzy
Skin Thickness.</source>
        <translation>The average distance between the random points introduced on each line segment.
Note that the original points of the polygon are discarded, so a high smoothness
results in a reduction of the resolution, This value must be higher than half the Fuzzy
Skin Thickness.</translation>
    </message>
    <message>
        <source>This parameter refers to the nozzle&apos;s ability to extrude material in a given time.
Different materials have different parameters, and higher extrusion rates
allow for higher printing speeds.</source>
        <translation>This parameter refers to the nozzle&apos;s ability to extrude material in a given time.
Different materials have different parameters, and higher extrusion rates
allow for higher printing speeds.</translation>
    </message>
    <message>
        <source>Set up the time to turn on the cooling fan.</source>
        <translation>Set up the time to turn on the cooling fan.</translation>
    </message>
    <message>
        <source>You can set different fan speed based on the different layer structure. Setting
air flow according to different model structure, improving cooling quality.</source>
        <translation>You can set different fan speed based on the different layer structure. Setting
air flow according to different model structure, improving cooling quality.</translation>
    </message>
    <message>
        <source>Set the status of cooling fan on the printer backboard.</source>
        <translation>Set the status of cooling fan on the printer backboard.</translation>
    </message>
    <message>
        <source>When the print area of one layer is less than the area threshold, printer will
slow down to ensure enough time for filament cooling.</source>
        <translation>When the print area of one layer is less than the area threshold, printer will
slow down to ensure enough time for filament cooling.</translation>
    </message>
    <message>
        <source>When the print area of one layer is less than the area threshold, printer will
delay printing to ensure enough time for filament cooling. Printer doesn&apos;t
delay printing for filament cooling if the Delay Area Threshold is 0.</source>
        <translation>When the print area of one layer is less than the area threshold, printer will
delay printing to ensure enough time for filament cooling. Printer doesn&apos;t
delay printing for filament cooling if the Delay Area Threshold is 0.</translation>
    </message>
    <message>
        <source>The maximum delay time for filament cooling.</source>
        <translation>The maximum delay time for filament cooling.</translation>
    </message>
    <message>
        <source>Compensation model %1 axis size, set positive to enlarge height
and set negative to reduce height.</source>
        <translation>Compensation model %1 axis size, set positive to enlarge height
and set negative to reduce height.</translation>
    </message>
    <message>
        <source>Adjust extrusion paths to compensate printing error.</source>
        <translation>Adjust extrusion paths to compensate printing error.</translation>
    </message>
    <message>
        <source>Adjust the model&apos;s outer diameter, set positive to enlarge dimension
and set negative to shrink dimension.</source>
        <translation>Adjust the model&apos;s outer diameter, set positive to enlarge dimension
and set negative to shrink dimension.</translation>
    </message>
    <message>
        <source>Adjust the model&apos;s inner diameter, set positive to enlarge dimension
and set negative to shrink dimension.</source>
        <translation>Adjust the model&apos;s inner diameter, set positive to enlarge dimension
and set negative to shrink dimension.</translation>
    </message>
    <message>
        <source>Speed at which the Wiping Tower is printed.</source>
        <translation>Speed at which the Wiping Tower is printed.</translation>
    </message>
    <message>
        <source>Using the bottom up branch of Post to support model, it&apos;s suited to
support the irregular surface, less filament consumption.</source>
        <translation>Using the bottom up branch of Post to support model, it&apos;s suited to
support the irregular surface, less filament consumption.</translation>
    </message>
    <message>
        <source>Using pillar to identify the support area, those area will generate
linear supports after slice done, it&apos;s suited to support flat surface
with large area, more filament consumption.</source>
        <translation>Using pillar to identify the support area, those area will generate
linear supports after slice done, it&apos;s suited to support flat surface
with large area, more filament consumption.</translation>
    </message>
    <message>
        <source>The parameters used to judge whether the model surface need to generate
the supports. The higher the value, the less the supports.</source>
        <translation>The parameters used to judge whether the model surface need to generate
the supports. The higher the value, the less the supports.</translation>
    </message>
    <message>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</translation>
    </message>
    <message>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</translation>
    </message>
    <message>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</translation>
    </message>
    <message>
        <source>Used to identify the widen of the support area of the pillar, the smaller
size of pillar the finer the area identification, the longer the time automatic
 support and slice, and against to manually add or delete.</source>
        <translation>Used to identify the widen of the support area of the pillar, the smaller
size of pillar the finer the area identification, the longer the time automatic
 support and slice, and against to manually add or delete.</translation>
    </message>
    <message>
        <source>Only create the supports contact with the build plate.</source>
        <translation>Only create the supports contact with the build plate.</translation>
    </message>
    <message>
        <source>After finished cutting,the new model will be in their original position,
won&apos;t be shifted automatically anymore.</source>
        <translation>After finished cutting,the new model will be in their original position,
won&apos;t be shifted automatically anymore.</translation>
    </message>
    <message>
        <source>Optimized effect of tool path and shorten the span of tool path to
improve the effect of floating printing.</source>
        <translation>Optimized effect of tool path and shorten the span of tool path to
improve the effect of floating printing.</translation>
    </message>
    <message>
        <source>When the floating area is less than the specified threshold area,
bridge function is not available.</source>
        <translation>When the floating area is less than the specified threshold area,
bridge function is not available.</translation>
    </message>
    <message>
        <source>The ratio of the bridge print speed to the reference speed.</source>
        <translation>The ratio of the bridge print speed to the reference speed.</translation>
    </message>
    <message>
        <source>Lift the extruder or lower the platform when traveling to avoid
the extruder from bumping into the model.</source>
        <translation>Lift the extruder or lower the platform when traveling to avoid
the extruder from bumping into the model.</translation>
    </message>
    <message>
        <source>The height at which the extruder is lifted or the platform is
lowered when the extruder is traveling.</source>
        <translation>The height at which the extruder is lifted or the platform is
lowered when the extruder is traveling.</translation>
    </message>
    <message>
        <source>When the traveling distance is less than the specified value,
the Z Hop is not performed.</source>
        <translation>When the traveling distance is less than the specified value,
the Z Hop is not performed.</translation>
    </message>
    <message>
        <source>Print one model completely and then print the next one. It can reduce the stringing
caused by the nozzle moving back and forth between models.</source>
        <translation>Print one model completely and then print the next one. It can reduce the stringing
caused by the nozzle moving back and forth between models.</translation>
    </message>
    <message>
        <source>Maximum distance from the nozzle center to the extruder border. 
In order to avoid the collision between the extruder and models, 
model spacing must be greater than this distance. If raft or brim
is enabled, the model spacing needs to be additionally increased 
by the maximum width of raft or brim.</source>
        <translation>Maximum distance from the nozzle center to the extruder border. 
In order to avoid the collision between the extruder and models, 
model spacing must be greater than this distance. If raft or brim
is enabled, the model spacing needs to be additionally increased 
by the maximum width of raft or brim.</translation>
    </message>
    <message>
        <source>The minimum distance from the bottom of the nozzle to the Y-axis screw. 
In order to avoid the collision between the gantry and models, only one
model is allowed to exceed this height.</source>
        <translation>The minimum distance from the bottom of the nozzle to the Y-axis screw. 
In order to avoid the collision between the gantry and models, only one
model is allowed to exceed this height.</translation>
    </message>
    <message>
        <source>Model File</source>
        <translation>Model File</translation>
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
