<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Step up</source>
        <translation>增加(&amp;S)</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>減少(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>全選(&amp;S)</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>選取顏色</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>色調(&amp;E)：</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>飽和度(&amp;S)：</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>亮度(&amp;V)：</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>紅(&amp;R)：</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>綠(&amp;G)：</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>藍(&amp;U)：</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>Alpha 色版(&amp;L)：</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>基本顏色(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>自訂顏色(&amp;C)</translation>
    </message>
    <message>
        <source>Cursor at %1, %2, color: %3
Press ESC to cancel</source>
        <translation>游標位於 %1, %2，顏色：%3
按 Esc 鍵取消</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>加入自訂顏色(&amp;A)</translation>
    </message>
    <message>
        <source>Pick Screen Color</source>
        <translation>從螢幕選取顏色</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>What&apos;s This?</source>
        <translation>這是什麼？</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>&amp;OK</source>
        <translation>確定(&amp;O)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>All Files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>目錄</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開啟(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>儲存(&amp;S)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已經存在。
要取代它嗎？</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
找不到檔案。
請確認檔案名稱是否正確。</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>我的電腦</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>重新命名(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>刪除(&amp;D)</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>顯示隱藏檔案(&amp;H)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一頁</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>上層目錄</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>清單檢視</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>詳細資料檢視</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>檔案類型：</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>目錄：</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
找不到目錄。
請確認目錄名稱是否正確。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>「%1」有防寫保護。
仍要刪除嗎？</translation>
    </message>
    <message>
        <source>Are sure you want to delete &apos;%1&apos;?</source>
        <translation>確定要刪除「%1」嗎？</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>無法刪除目錄。</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>最近的位置</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>磁碟機</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>尋找目錄</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>顯示 </translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>下一頁</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新增資料夾</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>新增資料夾(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>選擇(&amp;C)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>檔案名稱(&amp;N)：</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>查詢：</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>建立新資料夾</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>所有檔案 (*.*)</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>復原(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪下(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼上(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>復原(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪下(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼上(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
</context>
<context>
    <name>count</name>
    <message>
        <source>Layers</source>
        <translation>層數</translation>
    </message>
</context>
<context>
    <name>cut</name>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
</context>
<context>
    <name>def</name>
    <message>
        <source>About Quovin 3D Slicer</source>
        <translation>關於 Quovin 3D Slicer</translation>
    </message>
    <message>
        <source>Quovin 3D Slicer</source>
        <translation>Quovin 3D Slicer</translation>
    </message>
    <message>
        <source>Connect All</source>
        <translation>全部連線</translation>
    </message>
    <message>
        <source>Connect Machine</source>
        <translation>連線印表機</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>控制面板</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切割</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>Weight Estimation</source>
        <translation>重量估算</translation>
    </message>
    <message>
        <source>Convert image to stl</source>
        <translation>圖片轉換為 STL</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Machine Information</source>
        <translation>印表機資訊</translation>
    </message>
    <message>
        <source>Model Gallery</source>
        <translation>模型庫</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Multi-Machine Control</source>
        <translation>多機控制</translation>
    </message>
    <message>
        <source>On Board Preferences</source>
        <translation>印表機機上設定</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>偏好設定</translation>
    </message>
    <message>
        <source>Reset Motherboard Completely</source>
        <translation>完全重設主機板</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>Save New Profile</source>
        <translation>儲存新設定檔</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Select a file for loading</source>
        <translation>選擇要載入的檔案</translation>
    </message>
    <message>
        <source>Select type of Machine</source>
        <translation>選擇機型</translation>
    </message>
    <message>
        <source>Select a path for saving file</source>
        <translation>選擇儲存路徑</translation>
    </message>
    <message>
        <source>Select Current Connection</source>
        <translation>選擇目前連線</translation>
    </message>
    <message>
        <source>Slice Information</source>
        <translation>切片資訊</translation>
    </message>
    <message>
        <source>Supports Options</source>
        <translation>支撐選項</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>意見回饋</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>更新韌體</translation>
    </message>
    <message>
        <source>Set View</source>
        <translation>設定檢視角度</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編輯(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>列印(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>檢視(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新增專案</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>儲存專案</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>載入檔案...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>另存新檔...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>範例</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>最近使用的檔案</translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation>清除最近使用的檔案</translation>
    </message>
    <message>
        <source>Clear recent connections</source>
        <translation>清除最近的連線</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Empty Undo-Stack</source>
        <translation>清除復原記錄</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation>全部自動排列</translation>
    </message>
    <message>
        <source>Align Models</source>
        <translation>對齊模型</translation>
    </message>
    <message>
        <source>Mirror Models</source>
        <translation>鏡像模型</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>X 鏡像</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Y 鏡像</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>Z 鏡像</translation>
    </message>
    <message>
        <source>Repair Models</source>
        <translation>修復模型</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>支撐</translation>
    </message>
    <message>
        <source>Wiping Tower</source>
        <translation>擦拭塔</translation>
    </message>
    <message>
        <source>Disconnect All Connection</source>
        <translation>中斷所有連線</translation>
    </message>
    <message>
        <source>Recent Connections</source>
        <translation>最近的連線</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Machine Type</source>
        <translation>機型</translation>
    </message>
    <message>
        <source>Nozzle Size</source>
        <translation>噴嘴直徑</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>透視</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>正投影</translation>
    </message>
    <message>
        <source>Home View</source>
        <translation>預設視角</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>上視圖</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>下視圖</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>左視圖</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>右視圖</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>前視圖</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>後視圖</translation>
    </message>
    <message>
        <source>Show Model Outline</source>
        <translation>顯示模型輪廓</translation>
    </message>
    <message>
        <source>Show Model Slice Outline</source>
        <translation>顯示模型切片輪廓</translation>
    </message>
    <message>
        <source>Show Steep Overhang</source>
        <translation>顯示陡峭懸垂</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>啟用/停用</translation>
    </message>
    <message>
        <source>Set Overhang Threshold</source>
        <translation>設定懸垂臨界值</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>說明內容</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>聯絡我們</translation>
    </message>
    <message>
        <source>Model Sharing</source>
        <translation>模型分享</translation>
    </message>
    <message>
        <source>&amp;Homing</source>
        <translation>歸零(&amp;H)</translation>
    </message>
    <message>
        <source>Homing All</source>
        <translation>全部歸零</translation>
    </message>
    <message>
        <source>Homing X</source>
        <translation>X 軸歸零</translation>
    </message>
    <message>
        <source>Homing Y</source>
        <translation>Y 軸歸零</translation>
    </message>
    <message>
        <source>Homing Z</source>
        <translation>Z 軸歸零</translation>
    </message>
    <message>
        <source>Center Selected Models</source>
        <translation>將選取的模型置中</translation>
    </message>
    <message>
        <source>Delete Selected Models</source>
        <translation>刪除選取的模型</translation>
    </message>
    <message>
        <source>Copy Selected Models</source>
        <translation>複製選取的模型</translation>
    </message>
    <message>
        <source>Select All Models</source>
        <translation>選取所有模型</translation>
    </message>
    <message>
        <source>Choose Right Extruder To Print</source>
        <translation>使用右噴頭列印</translation>
    </message>
    <message>
        <source>Choose Left Extruder To Print</source>
        <translation>使用左噴頭列印</translation>
    </message>
    <message>
        <source>Clear Platform</source>
        <translation>清空平台</translation>
    </message>
    <message>
        <source>Binding Models</source>
        <translation>綁定模型</translation>
    </message>
    <message>
        <source>Unbinding Models</source>
        <translation>解除綁定</translation>
    </message>
    <message>
        <source>Split Model</source>
        <translation>分割模型</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋轉</translation>
    </message>
    <message>
        <source>On Platform</source>
        <translation>放到平台</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>置中</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Start Cut</source>
        <translation>開始切割</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Send GCode</source>
        <translation>傳送 G-code</translation>
    </message>
    <message>
        <source>Auto Supports</source>
        <translation>自動支撐</translation>
    </message>
    <message>
        <source>Clear Supports</source>
        <translation>清除支撐</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Center X</source>
        <translation>X 置中</translation>
    </message>
    <message>
        <source>Center Y</source>
        <translation>Y 置中</translation>
    </message>
    <message>
        <source>Center Z</source>
        <translation>Z 置中</translation>
    </message>
    <message>
        <source>Make current position zero</source>
        <translation>將目前位置設為零點</translation>
    </message>
    <message>
        <source>LED Color</source>
        <translation>LED 顏色</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Turn on LED</source>
        <translation>開啟 LED</translation>
    </message>
    <message>
        <source>Turn off LED</source>
        <translation>關閉 LED</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>修復模型</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>刪除模型</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Add Brim</source>
        <translation>加入邊緣</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>儲存設定</translation>
    </message>
    <message>
        <source>Add Raft</source>
        <translation>加入底座</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>中斷連線</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>重新掃描</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>還原預設值</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>略過此版本</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送出</translation>
    </message>
    <message>
        <source>Start Slicing</source>
        <translation>開始切片</translation>
    </message>
    <message>
        <source>Stop Slicing</source>
        <translation>停止切片</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>一般模式</translation>
    </message>
    <message>
        <source>Duplicate Mode</source>
        <translation>複製模式</translation>
    </message>
    <message>
        <source>Mirror Mode</source>
        <translation>鏡像模式</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>英吋</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>英吋</translation>
    </message>
    <message>
        <source>Keep parts in place</source>
        <translation>保持零件原位</translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation>預估列印時間</translation>
    </message>
    <message>
        <source>Estimated Material</source>
        <translation>預估線材用量</translation>
    </message>
    <message>
        <source>Estimated Material Right</source>
        <translation>預估線材用量（右）</translation>
    </message>
    <message>
        <source>Estimated Material Left</source>
        <translation>預估線材用量（左）</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>公尺</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>忙碌</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>閒置</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>預熱中</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>列印中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>歸零中</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Converting image to stl...</source>
        <translation>正在將圖片轉換為 STL...</translation>
    </message>
    <message>
        <source>Cutting model...</source>
        <translation>正在切割模型...</translation>
    </message>
    <message>
        <source>Generating support structures...</source>
        <translation>正在產生支撐結構...</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>正在載入檔案</translation>
    </message>
    <message>
        <source>Clearing motherboard...</source>
        <translation>正在清除主機板...</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>正在儲存檔案</translation>
    </message>
    <message>
        <source>Streaming printing file...</source>
        <translation>正在傳輸列印檔案...</translation>
    </message>
    <message>
        <source>Sending firmware...</source>
        <translation>正在傳送韌體...</translation>
    </message>
    <message>
        <source>Slicing model...</source>
        <translation>正在切片...</translation>
    </message>
    <message>
        <source>Repairing model...</source>
        <translation>正在修復模型...</translation>
    </message>
    <message>
        <source>Split model...</source>
        <translation>正在分割模型...</translation>
    </message>
    <message>
        <source>Select Serial</source>
        <translation>選擇序列埠</translation>
    </message>
    <message>
        <source>IP Address (port)</source>
        <translation>IP 位址（連接埠）</translation>
    </message>
    <message>
        <source>(Occupied)</source>
        <translation>（已占用）</translation>
    </message>
    <message>
        <source>Occupied</source>
        <translation>已占用</translation>
    </message>
    <message>
        <source>Connect Failed</source>
        <translation>連線失敗</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>Automatic Scan</source>
        <translation>自動掃描</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Machine Detail</source>
        <translation>印表機詳細資訊</translation>
    </message>
    <message>
        <source>Please wait for get file list.</source>
        <translation>正在取得檔案清單，請稍候。</translation>
    </message>
    <message>
        <source>File not obtained.</source>
        <translation>未取得檔案。</translation>
    </message>
    <message>
        <source>No machine connected,please connect first!</source>
        <translation>尚未連線印表機，請先連線！</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>移至</translation>
    </message>
    <message>
        <source>Move To Top</source>
        <translation>移至頂端</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>群組</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>刪除群組</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>重新命名群組</translation>
    </message>
    <message>
        <source>Rename Machine</source>
        <translation>重新命名印表機</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>新增群組</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>群組名稱</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>已略過</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>材料類型</translation>
    </message>
    <message>
        <source>Material Right</source>
        <translation>右側材料</translation>
    </message>
    <message>
        <source>Material Left</source>
        <translation>左側材料</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>噴頭</translation>
    </message>
    <message>
        <source>Right Extruder</source>
        <translation>右噴頭</translation>
    </message>
    <message>
        <source>Left Extruder</source>
        <translation>左噴頭</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>底座</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>擦拭牆</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>邊緣</translation>
    </message>
    <message>
        <source>Slice</source>
        <translation>切片</translation>
    </message>
    <message>
        <source>Slice Profile</source>
        <translation>切片設定檔</translation>
    </message>
    <message>
        <source>Layer Height Mode</source>
        <translation>層高模式</translation>
    </message>
    <message>
        <source>Fixed Layer Height</source>
        <translation>固定層高</translation>
    </message>
    <message>
        <source>Variable Layer Height</source>
        <translation>可變層高</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>層高</translation>
    </message>
    <message>
        <source>First Layer Height</source>
        <translation>第一層層高</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>外殼</translation>
    </message>
    <message>
        <source>Perimeter Shells</source>
        <translation>外殼層數</translation>
    </message>
    <message>
        <source>Top Solid Layers</source>
        <translation>頂部實心層數</translation>
    </message>
    <message>
        <source>Bottom Solid Layers</source>
        <translation>底部實心層數</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Fill Density</source>
        <translation>填充密度</translation>
    </message>
    <message>
        <source>Fill Pattern</source>
        <translation>填充圖樣</translation>
    </message>
    <message>
        <source>Combine Infill</source>
        <translation>合併填充</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>六邊形</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>3D Infill</source>
        <translation>3D 填充</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Maximum shell speed above the support</source>
        <translation>支撐上方外殼最大速度</translation>
    </message>
    <message>
        <source>Maximum infill speed above the support</source>
        <translation>支撐上方填充最大速度</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>列印速度</translation>
    </message>
    <message>
        <source>Travel Speed</source>
        <translation>空跑速度</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>平台</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Automatch</source>
        <translation>自動配對</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>一律開啟</translation>
    </message>
    <message>
        <source>Always Off</source>
        <translation>一律關閉</translation>
    </message>
    <message>
        <source>ON (when first layer printed)</source>
        <translation>開啟（第一層列印完成後）</translation>
    </message>
    <message>
        <source>ON (while printing raft top)</source>
        <translation>開啟（列印底座頂層時）</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>印表機</translation>
    </message>
    <message>
        <source>Extruder Temperature</source>
        <translation>噴頭溫度</translation>
    </message>
    <message>
        <source>Right Extruder Temperature</source>
        <translation>右噴頭溫度</translation>
    </message>
    <message>
        <source>Left Extruder Temperature</source>
        <translation>左噴頭溫度</translation>
    </message>
    <message>
        <source>Platform Temperature</source>
        <translation>平台溫度</translation>
    </message>
    <message>
        <source>Chamber Temperature</source>
        <translation>腔體溫度</translation>
    </message>
    <message>
        <source>Chamber Preheat Time</source>
        <translation>腔體預熱時間</translation>
    </message>
    <message>
        <source>Temperature Control List</source>
        <translation>溫度控制清單</translation>
    </message>
    <message>
        <source>Control Module</source>
        <translation>控制模組</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>腔體</translation>
    </message>
    <message>
        <source>Start Layer</source>
        <translation>起始層</translation>
    </message>
    <message>
        <source>End Layer</source>
        <translation>結束層</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>層</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Slow Down First Few Layers</source>
        <translation>前幾層減速</translation>
    </message>
    <message>
        <source>First Few Layers Max Speed</source>
        <translation>前幾層最大速度</translation>
    </message>
    <message>
        <source>Slow Down For Overhangs</source>
        <translation>懸垂減速</translation>
    </message>
    <message>
        <source>Enable &quot;Slow Down For Overhangs&quot;</source>
        <translation>啟用「懸垂減速」</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;75%</source>
        <translation>懸垂 &gt;75% 時最大速度</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;50%</source>
        <translation>懸垂 &gt;50% 時最大速度</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;25%</source>
        <translation>懸垂 &gt;25% 時最大速度</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;10%</source>
        <translation>懸垂 &gt;10% 時最大速度</translation>
    </message>
    <message>
        <source>Maximum Speed When Enable Overhang Infill</source>
        <translation>啟用懸垂填充時最大速度</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>加速度</translation>
    </message>
    <message>
        <source>Default Acceleration</source>
        <translation>預設加速度</translation>
    </message>
    <message>
        <source>Exterior Shell Acceleration</source>
        <translation>外側外殼加速度</translation>
    </message>
    <message>
        <source>Interior Shell Acceleration</source>
        <translation>內側外殼加速度</translation>
    </message>
    <message>
        <source>Solid Infill Acceleration</source>
        <translation>實心填充加速度</translation>
    </message>
    <message>
        <source>Sparse Infill Acceleration</source>
        <translation>稀疏填充加速度</translation>
    </message>
    <message>
        <source>Travel Acceleration</source>
        <translation>空跑加速度</translation>
    </message>
    <message>
        <source>Retract Speed</source>
        <translation>回抽速度</translation>
    </message>
    <message>
        <source>Right Retract Speed</source>
        <translation>右噴頭回抽速度</translation>
    </message>
    <message>
        <source>Left Retract Speed</source>
        <translation>左噴頭回抽速度</translation>
    </message>
    <message>
        <source>Extrude Speed</source>
        <translation>回填速度</translation>
    </message>
    <message>
        <source>Right Extrude Speed</source>
        <translation>右噴頭回填速度</translation>
    </message>
    <message>
        <source>Left Extrude Speed</source>
        <translation>左噴頭回填速度</translation>
    </message>
    <message>
        <source>Extra Restart Length</source>
        <translation>回填額外長度</translation>
    </message>
    <message>
        <source>Right Extra Restart Length</source>
        <translation>右噴頭回填額外長度</translation>
    </message>
    <message>
        <source>Left Extra Restart Length</source>
        <translation>左噴頭回填額外長度</translation>
    </message>
    <message>
        <source>Retraction While Switch Extruder</source>
        <translation>切換噴頭時回抽</translation>
    </message>
    <message>
        <source>Infill Density Control</source>
        <translation>填充密度控制</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement</source>
        <translation>小面積填充補強</translation>
    </message>
    <message>
        <source>Enable Small Area Filling Reinforcement</source>
        <translation>啟用小面積填充補強</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Threshold</source>
        <translation>小面積填充補強臨界值</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Width</source>
        <translation>小面積填充補強寬度</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Density</source>
        <translation>小面積填充補強密度</translation>
    </message>
    <message>
        <source>Angle Between Model</source>
        <translation>與模型的夾角</translation>
    </message>
    <message>
        <source>Cooling Fan Control</source>
        <translation>冷卻風扇控制</translation>
    </message>
    <message>
        <source>Right Cooling Fan Control</source>
        <translation>右冷卻風扇控制</translation>
    </message>
    <message>
        <source>Left Cooling Fan Control</source>
        <translation>左冷卻風扇控制</translation>
    </message>
    <message>
        <source>Cooling Fan Default Speed</source>
        <translation>冷卻風扇預設轉速</translation>
    </message>
    <message>
        <source>Right Cooling Fan Default Speed</source>
        <translation>右冷卻風扇預設轉速</translation>
    </message>
    <message>
        <source>Left Cooling Fan Default Speed</source>
        <translation>左冷卻風扇預設轉速</translation>
    </message>
    <message>
        <source>Cooling Fan Control List</source>
        <translation>冷卻風扇控制清單</translation>
    </message>
    <message>
        <source>Right Cooling Fan Control List</source>
        <translation>右冷卻風扇控制清單</translation>
    </message>
    <message>
        <source>Left Cooling Fan Control List</source>
        <translation>左冷卻風扇控制清單</translation>
    </message>
    <message>
        <source>Back Fan Speed</source>
        <translation>背部風扇轉速</translation>
    </message>
    <message>
        <source>Fan For Model Cooling</source>
        <translation>模型冷卻風扇</translation>
    </message>
    <message>
        <source>Speed of Model Cooling Fan</source>
        <translation>模型冷卻風扇轉速</translation>
    </message>
    <message>
        <source>Model Cooling Auxiliary Fan Control List</source>
        <translation>模型輔助冷卻風扇控制清單</translation>
    </message>
    <message>
        <source>Cool Down Inactive Extruder</source>
        <translation>冷卻閒置噴頭</translation>
    </message>
    <message>
        <source>Heat up Ahead of Time</source>
        <translation>提前加熱時間</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路徑</translation>
    </message>
    <message>
        <source>Ironing</source>
        <translation>燙平</translation>
    </message>
    <message>
        <source>Enable Ironing</source>
        <translation>啟用燙平</translation>
    </message>
    <message>
        <source>Fuzzy Skin</source>
        <translation>絨毛表面</translation>
    </message>
    <message>
        <source>Enable Fuzzy Skin</source>
        <translation>啟用絨毛表面</translation>
    </message>
    <message>
        <source>Fuzzy Skin Outside Only</source>
        <translation>僅外側絨毛表面</translation>
    </message>
    <message>
        <source>Fuzzy Skin Thickness</source>
        <translation>絨毛表面厚度</translation>
    </message>
    <message>
        <source>Fuzzy Skin Point Dist</source>
        <translation>絨毛表面點間距</translation>
    </message>
    <message>
        <source>Linear Advance</source>
        <translation>線性推進</translation>
    </message>
    <message>
        <source>K Factor</source>
        <translation>K 值</translation>
    </message>
    <message>
        <source>Right Extruder K Factor</source>
        <translation>右噴頭 K 值</translation>
    </message>
    <message>
        <source>Left Extruder K Factor</source>
        <translation>左噴頭 K 值</translation>
    </message>
    <message>
        <source>Maximum Flow Rate</source>
        <translation>最大流量</translation>
    </message>
    <message>
        <source>Material Shrinkage Compensation</source>
        <translation>材料收縮補償</translation>
    </message>
    <message>
        <source>X Compensation</source>
        <translation>X 補償</translation>
    </message>
    <message>
        <source>Y Compensation</source>
        <translation>Y 補償</translation>
    </message>
    <message>
        <source>Z Compensation</source>
        <translation>Z 補償</translation>
    </message>
    <message>
        <source>Z Offset</source>
        <translation>Z 偏移</translation>
    </message>
    <message>
        <source>Pause At Layers</source>
        <translation>在指定層暫停</translation>
    </message>
    <message>
        <source>Pause Layers</source>
        <translation>暫停層</translation>
    </message>
    <message>
        <source>Save As New</source>
        <translation>另存為新設定檔</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>設定檔名稱</translation>
    </message>
    <message>
        <source>Material Name</source>
        <translation>材料名稱</translation>
    </message>
    <message>
        <source>Material Density</source>
        <translation>材料密度</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Base Print Speed</source>
        <translation>基準列印速度</translation>
    </message>
    <message>
        <source>Minimum Speed</source>
        <translation>最低速度</translation>
    </message>
    <message>
        <source>First Layer Maximum Speed</source>
        <translation>第一層最大速度</translation>
    </message>
    <message>
        <source>First Layer Maximum Travel Speed</source>
        <translation>第一層最大空跑速度</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>回抽</translation>
    </message>
    <message>
        <source>Retraction Length</source>
        <translation>回抽長度</translation>
    </message>
    <message>
        <source>Right Extruder Length</source>
        <translation>右噴頭長度</translation>
    </message>
    <message>
        <source>Right Extruder Speed</source>
        <translation>右噴頭速度</translation>
    </message>
    <message>
        <source>Left Extruder Length</source>
        <translation>左噴頭長度</translation>
    </message>
    <message>
        <source>Left Extruder Speed</source>
        <translation>左噴頭速度</translation>
    </message>
    <message>
        <source>Only Retract When Crossing Outline</source>
        <translation>僅在跨越輪廓時回抽</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>輪廓</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>厚度</translation>
    </message>
    <message>
        <source>Shell Count</source>
        <translation>外殼層數</translation>
    </message>
    <message>
        <source>Start Points</source>
        <translation>起始點</translation>
    </message>
    <message>
        <source>closest to specific location</source>
        <translation>最接近指定位置</translation>
    </message>
    <message>
        <source>inner recess point</source>
        <translation>內凹點</translation>
    </message>
    <message>
        <source>use random start points</source>
        <translation>使用隨機起始點</translation>
    </message>
    <message>
        <source>Start Point Acceleration</source>
        <translation>起始點加速</translation>
    </message>
    <message>
        <source>Enable Start Point Acceleration</source>
        <translation>啟用起始點加速</translation>
    </message>
    <message>
        <source>Start Point Acceleration Distance</source>
        <translation>起始點加速距離</translation>
    </message>
    <message>
        <source>Right Extruder X</source>
        <translation>右噴頭 X</translation>
    </message>
    <message>
        <source>Right Extruder Y</source>
        <translation>右噴頭 Y</translation>
    </message>
    <message>
        <source>Left Extruder X</source>
        <translation>左噴頭 X</translation>
    </message>
    <message>
        <source>Left Extruder Y</source>
        <translation>左噴頭 Y</translation>
    </message>
    <message>
        <source>Permit optimize start points</source>
        <translation>允許最佳化起始點</translation>
    </message>
    <message>
        <source>Exterior Speed</source>
        <translation>外側速度</translation>
    </message>
    <message>
        <source>Exterior Maximum Speed</source>
        <translation>外側最大速度</translation>
    </message>
    <message>
        <source>Visible Interior Speed</source>
        <translation>可見內側速度</translation>
    </message>
    <message>
        <source>Visible Interior Max Speed</source>
        <translation>可見內側最大速度</translation>
    </message>
    <message>
        <source>Invisible Interior Speed</source>
        <translation>不可見內側速度</translation>
    </message>
    <message>
        <source>Invisible Interior Max Speed</source>
        <translation>不可見內側最大速度</translation>
    </message>
    <message>
        <source>Shell Print Order</source>
        <translation>外殼列印順序</translation>
    </message>
    <message>
        <source>from inner to outer</source>
        <translation>由內而外</translation>
    </message>
    <message>
        <source>from outer to inner</source>
        <translation>由外而內</translation>
    </message>
    <message>
        <source>anti-overrush deceleration</source>
        <translation>防過衝減速</translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation>起始角度</translation>
    </message>
    <message>
        <source>Cross Angle</source>
        <translation>交叉角度</translation>
    </message>
    <message>
        <source>Overlap Perimeter</source>
        <translation>輪廓重疊</translation>
    </message>
    <message>
        <source>Vase Mode</source>
        <translation>花瓶模式</translation>
    </message>
    <message>
        <source>Solid Speed</source>
        <translation>實心填充速度</translation>
    </message>
    <message>
        <source>First Top Solid Layer Speed</source>
        <translation>第一個頂部實心層速度</translation>
    </message>
    <message>
        <source>Sparse Speed</source>
        <translation>稀疏填充速度</translation>
    </message>
    <message>
        <source>Maximum Solid Combine</source>
        <translation>實心填充最大合併</translation>
    </message>
    <message>
        <source>Maximum Sparse Combine</source>
        <translation>稀疏填充最大合併</translation>
    </message>
    <message>
        <source>Combine Area Threshold</source>
        <translation>合併面積臨界值</translation>
    </message>
    <message>
        <source>Strength Infill</source>
        <translation>補強填充</translation>
    </message>
    <message>
        <source>Interval Layers</source>
        <translation>間隔層數</translation>
    </message>
    <message>
        <source>Solid Layers</source>
        <translation>實心層數</translation>
    </message>
    <message>
        <source>Select Extruder</source>
        <translation>選擇噴頭</translation>
    </message>
    <message>
        <source>Space to Model (X/Y)</source>
        <translation>與模型間距（X/Y）</translation>
    </message>
    <message>
        <source>Auto Setup Z Hop</source>
        <translation>自動設定 Z 抬升</translation>
    </message>
    <message>
        <source>Space to Model (Z)</source>
        <translation>與模型間距（Z）</translation>
    </message>
    <message>
        <source>Above Raft Extrusion Ratio</source>
        <translation>底座上方擠出比例</translation>
    </message>
    <message>
        <source>Above Raft Maximum Speed</source>
        <translation>底座上方最大速度</translation>
    </message>
    <message>
        <source>Space to Raft (Z)</source>
        <translation>與底座間距（Z）</translation>
    </message>
    <message>
        <source>Path Shape</source>
        <translation>路徑形狀</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>折線</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>網格</translation>
    </message>
    <message>
        <source>Path Density</source>
        <translation>路徑密度</translation>
    </message>
    <message>
        <source>Path Space</source>
        <translation>路徑間距</translation>
    </message>
    <message>
        <source>Path Angle</source>
        <translation>路徑角度</translation>
    </message>
    <message>
        <source>Support Thickness</source>
        <translation>支撐厚度</translation>
    </message>
    <message>
        <source>Top Solid Density</source>
        <translation>頂部實心密度</translation>
    </message>
    <message>
        <source>Horizontal Expansion</source>
        <translation>水平擴展</translation>
    </message>
    <message>
        <source>Print Outline</source>
        <translation>列印輪廓</translation>
    </message>
    <message>
        <source>Raft Layers</source>
        <translation>底座層數</translation>
    </message>
    <message>
        <source>Raft Density</source>
        <translation>底座密度</translation>
    </message>
    <message>
        <source>Enable Raft</source>
        <translation>啟用底座</translation>
    </message>
    <message>
        <source>The desired gap between object</source>
        <translation>與模型的間隙</translation>
    </message>
    <message>
        <source>Bottom Layer</source>
        <translation>底層</translation>
    </message>
    <message>
        <source>Middle Layers</source>
        <translation>中間層</translation>
    </message>
    <message>
        <source>Top Layers</source>
        <translation>頂層</translation>
    </message>
    <message>
        <source>Additions</source>
        <translation>附加結構</translation>
    </message>
    <message>
        <source>Pre-extrusion</source>
        <translation>預擠出</translation>
    </message>
    <message>
        <source>Enable Pre-extrusion</source>
        <translation>啟用預擠出</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>間距</translation>
    </message>
    <message>
        <source>Path Length</source>
        <translation>路徑長度</translation>
    </message>
    <message>
        <source>Enable Wall</source>
        <translation>啟用擦拭牆</translation>
    </message>
    <message>
        <source>Generate Wall inside holes</source>
        <translation>在孔內也產生擦拭牆</translation>
    </message>
    <message>
        <source>Enable Brim</source>
        <translation>啟用邊緣</translation>
    </message>
    <message>
        <source>Fully Enable</source>
        <translation>完全啟用</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Enable By Contact Area</source>
        <translation>依接觸面積啟用</translation>
    </message>
    <message>
        <source>Max Contact Area</source>
        <translation>最大接觸面積</translation>
    </message>
    <message>
        <source>Brim Layers</source>
        <translation>邊緣層數</translation>
    </message>
    <message>
        <source>Generate Brim inside holes</source>
        <translation>在孔內也產生邊緣</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>冷卻</translation>
    </message>
    <message>
        <source>Decelerate/Delay For Filament Cooling</source>
        <translation>為線材冷卻減速/延遲</translation>
    </message>
    <message>
        <source>Deceleration Area Threshold</source>
        <translation>減速面積臨界值</translation>
    </message>
    <message>
        <source>Delay Area Threshold</source>
        <translation>延遲面積臨界值</translation>
    </message>
    <message>
        <source>Maximum Delay Time</source>
        <translation>最長延遲時間</translation>
    </message>
    <message>
        <source>Back Fan Status</source>
        <translation>背部風扇狀態</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>橋接</translation>
    </message>
    <message>
        <source>Enable Bridge</source>
        <translation>啟用橋接</translation>
    </message>
    <message>
        <source>Bridge Area Threshold</source>
        <translation>橋接面積臨界值</translation>
    </message>
    <message>
        <source>Path Width</source>
        <translation>路徑寬度</translation>
    </message>
    <message>
        <source>Path Precision</source>
        <translation>路徑精度</translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation>擠出比例</translation>
    </message>
    <message>
        <source>First Layer Extrusion Ratio</source>
        <translation>第一層擠出比例</translation>
    </message>
    <message>
        <source>Dimensional Adjustments</source>
        <translation>尺寸調整</translation>
    </message>
    <message>
        <source>Enable Adjustments</source>
        <translation>啟用調整</translation>
    </message>
    <message>
        <source>External Compensation</source>
        <translation>外徑補償</translation>
    </message>
    <message>
        <source>Internal Compensation</source>
        <translation>內徑補償</translation>
    </message>
    <message>
        <source>Z Hop</source>
        <translation>Z 抬升</translation>
    </message>
    <message>
        <source>Z Hop Mode</source>
        <translation>Z 抬升模式</translation>
    </message>
    <message>
        <source>Always Enable</source>
        <translation>一律啟用</translation>
    </message>
    <message>
        <source>Always Disable</source>
        <translation>一律停用</translation>
    </message>
    <message>
        <source>Enable When Cross Outline</source>
        <translation>跨越輪廓時啟用</translation>
    </message>
    <message>
        <source>Z Hop Height</source>
        <translation>Z 抬升高度</translation>
    </message>
    <message>
        <source>Z Hop Minimum Distance</source>
        <translation>Z 抬升最小距離</translation>
    </message>
    <message>
        <source>Sequential Printing</source>
        <translation>逐一列印</translation>
    </message>
    <message>
        <source>Enable Sequential Printing</source>
        <translation>啟用逐一列印</translation>
    </message>
    <message>
        <source>Nozzle Margin X</source>
        <translation>噴嘴邊距 X</translation>
    </message>
    <message>
        <source>Nozzle Margin Y</source>
        <translation>噴嘴邊距 Y</translation>
    </message>
    <message>
        <source>Right Nozzle Margin X</source>
        <translation>右噴嘴邊距 X</translation>
    </message>
    <message>
        <source>Right Nozzle Margin Y</source>
        <translation>右噴嘴邊距 Y</translation>
    </message>
    <message>
        <source>Left Nozzle Margin X</source>
        <translation>左噴嘴邊距 X</translation>
    </message>
    <message>
        <source>Left Nozzle Margin Y</source>
        <translation>左噴嘴邊距 Y</translation>
    </message>
    <message>
        <source>Gantry Height</source>
        <translation>龍門高度</translation>
    </message>
    <message>
        <source>Machine Name</source>
        <translation>印表機名稱</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>韌體版本</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>Machine Size</source>
        <translation>列印尺寸</translation>
    </message>
    <message>
        <source>Extruder Count</source>
        <translation>噴頭數量</translation>
    </message>
    <message>
        <source>Jog Controls</source>
        <translation>寸動控制</translation>
    </message>
    <message>
        <source>Jog Mode</source>
        <translation>寸動模式</translation>
    </message>
    <message>
        <source>Continuous Jog</source>
        <translation>連續寸動</translation>
    </message>
    <message>
        <source>X Right</source>
        <translation>X 向右</translation>
    </message>
    <message>
        <source>X Left</source>
        <translation>X 向左</translation>
    </message>
    <message>
        <source>X/Y Speed</source>
        <translation>X/Y 速度</translation>
    </message>
    <message>
        <source>Z Speed</source>
        <translation>Z 速度</translation>
    </message>
    <message>
        <source>Limit Switch</source>
        <translation>限位開關</translation>
    </message>
    <message>
        <source>X Maximum Switch</source>
        <translation>X 最大限位開關</translation>
    </message>
    <message>
        <source>Y Maximum Switch</source>
        <translation>Y 最大限位開關</translation>
    </message>
    <message>
        <source>Z Maximum Switch</source>
        <translation>Z 最大限位開關</translation>
    </message>
    <message>
        <source>Z Minimum Switch</source>
        <translation>Z 最小限位開關</translation>
    </message>
    <message>
        <source>Filament Detect</source>
        <translation>斷料偵測</translation>
    </message>
    <message>
        <source>Filament Status</source>
        <translation>線材狀態</translation>
    </message>
    <message>
        <source>Filament Loaded</source>
        <translation>已裝入線材</translation>
    </message>
    <message>
        <source>Filament Unoaded</source>
        <translation>未裝入線材</translation>
    </message>
    <message>
        <source>Triggered</source>
        <translation>已觸發</translation>
    </message>
    <message>
        <source>Not Triggered</source>
        <translation>未觸發</translation>
    </message>
    <message>
        <source>Stepper Motor Controls</source>
        <translation>步進馬達控制</translation>
    </message>
    <message>
        <source>Servo Controls</source>
        <translation>伺服馬達控制</translation>
    </message>
    <message>
        <source>Extruder Controls</source>
        <translation>噴頭控制</translation>
    </message>
    <message>
        <source>Motor Speed (RPM)</source>
        <translation>馬達轉速 (RPM)</translation>
    </message>
    <message>
        <source>Extrude Duration</source>
        <translation>擠出時間</translation>
    </message>
    <message>
        <source>Motor Controls</source>
        <translation>馬達控制</translation>
    </message>
    <message>
        <source>Temperature Controls</source>
        <translation>溫度控制</translation>
    </message>
    <message>
        <source>Temperature Plot</source>
        <translation>溫度曲線圖</translation>
    </message>
    <message>
        <source>When Extruder and Platform are both need to heat up, Extruder will NOT heat up until Platform reach the given temperature.</source>
        <translation>當噴頭和平台都需要加熱時，噴頭會等平台達到設定溫度後才開始加熱。</translation>
    </message>
    <message>
        <source>Supports Type</source>
        <translation>支撐類型</translation>
    </message>
    <message>
        <source>Treelike</source>
        <translation>樹狀</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>線狀</translation>
    </message>
    <message>
        <source>Overhang Threshold</source>
        <translation>懸垂臨界值</translation>
    </message>
    <message>
        <source>Post Diameter</source>
        <translation>支柱直徑</translation>
    </message>
    <message>
        <source>Base Diameter</source>
        <translation>底部直徑</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>底部高度</translation>
    </message>
    <message>
        <source>Pillar Size</source>
        <translation>柱體尺寸</translation>
    </message>
    <message>
        <source>Touch Platform Only</source>
        <translation>僅從平台產生</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>數量</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Base Size</source>
        <translation>底部尺寸</translation>
    </message>
    <message>
        <source>Shell Thickness</source>
        <translation>外殼厚度</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字型大小</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Color Theme</source>
        <translation>色彩主題</translation>
    </message>
    <message>
        <source>Light Theme</source>
        <translation>淺色主題</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>深色主題</translation>
    </message>
    <message>
        <source>Auto layout newly-imported model</source>
        <translation>自動排列新匯入的模型</translation>
    </message>
    <message>
        <source>Preferred Extruder</source>
        <translation>偏好的噴頭</translation>
    </message>
    <message>
        <source>Check for Updates after start up</source>
        <translation>啟動時檢查更新</translation>
    </message>
    <message>
        <source>Basic Mode</source>
        <translation>基本模式</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>專家模式</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Select model from the gallery:</source>
        <translation>從模型庫選擇模型：</translation>
    </message>
    <message>
        <source>The model library is empty, please click &quot;Add&quot; button to add a model.</source>
        <translation>模型庫是空的，請按一下「新增」按鈕加入模型。</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>載入中</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Add To Platform</source>
        <translation>加入平台</translation>
    </message>
    <message>
        <source>Select a model for adding</source>
        <translation>選擇要加入的模型</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形狀</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>平面</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>球體</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>圓管</translation>
    </message>
    <message>
        <source>Canister</source>
        <translation>罐子</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>燈罩</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>印章</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Darker is thicker</source>
        <translation>越暗越厚</translation>
    </message>
    <message>
        <source>Lighter is thicker</source>
        <translation>越亮越厚</translation>
    </message>
    <message>
        <source>Equatorial Diameter</source>
        <translation>赤道直徑</translation>
    </message>
    <message>
        <source>Base Thickness</source>
        <translation>底部厚度</translation>
    </message>
    <message>
        <source>Maximum Thickness</source>
        <translation>最大厚度</translation>
    </message>
    <message>
        <source>Pattern Thickness</source>
        <translation>圖樣厚度</translation>
    </message>
    <message>
        <source>Top Solid Thickness</source>
        <translation>頂部實心厚度</translation>
    </message>
    <message>
        <source>Bottom Solid Thickness</source>
        <translation>底部實心厚度</translation>
    </message>
    <message>
        <source>Width (X)</source>
        <translation>寬度（X）</translation>
    </message>
    <message>
        <source>Depth (Y)</source>
        <translation>深度（Y）</translation>
    </message>
    <message>
        <source>Height (Z)</source>
        <translation>高度（Z）</translation>
    </message>
    <message>
        <source>Top Diameter</source>
        <translation>頂部直徑</translation>
    </message>
    <message>
        <source>Bottom Diameter</source>
        <translation>底部直徑</translation>
    </message>
    <message>
        <source>Enable Ellipsoid</source>
        <translation>啟用橢球體</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>位元</translation>
    </message>
    <message>
        <source>Quovin 3D Slicer is a product of Quovin 3D. All rights reserved.</source>
        <translation>Quovin 3D Slicer 是 Quovin 3D 的產品。版權所有。</translation>
    </message>
    <message>
        <source>Change Logs</source>
        <translation>更新記錄</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>建議</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Feedback Content</source>
        <translation>意見內容</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>附件</translation>
    </message>
    <message>
        <source>Send log files</source>
        <translation>傳送記錄檔</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>您的電子郵件</translation>
    </message>
    <message>
        <source>Choose attached files</source>
        <translation>選擇附件</translation>
    </message>
    <message>
        <source>Sending feedback now...</source>
        <translation>正在傳送意見回饋...</translation>
    </message>
    <message>
        <source>Checking network connection...</source>
        <translation>正在檢查網路連線...</translation>
    </message>
    <message>
        <source>Extruder Distance</source>
        <translation>噴頭間距</translation>
    </message>
    <message>
        <source>Machine Name (32 Bytes)</source>
        <translation>印表機名稱（32 位元組）</translation>
    </message>
    <message>
        <source>Please update the firmware to the latest version on the printer, otherwise the machine name modification may fail.</source>
        <translation>請先將印表機的韌體更新到最新版本，否則可能無法修改印表機名稱。</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>結構</translation>
    </message>
    <message>
        <source>Only Current Layer</source>
        <translation>僅目前層</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>層</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>步數</translation>
    </message>
    <message>
        <source>Solid Fill</source>
        <translation>實心填充</translation>
    </message>
    <message>
        <source>Inner Shell</source>
        <translation>內側外殼</translation>
    </message>
    <message>
        <source>Outer Shell</source>
        <translation>外側外殼</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>空跑</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>關閉預覽</translation>
    </message>
    <message>
        <source>Slice Preview</source>
        <translation>切片預覽</translation>
    </message>
    <message>
        <source>Local Save</source>
        <translation>本機儲存</translation>
    </message>
    <message>
        <source>Save To Local</source>
        <translation>儲存到本機</translation>
    </message>
    <message>
        <source>Send To Printer</source>
        <translation>傳送到印表機</translation>
    </message>
    <message>
        <source>Slice File Name</source>
        <translation>切片檔案名稱</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>材料</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>正在檢查更新...</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>不要再顯示此訊息</translation>
    </message>
    <message>
        <source>Gcode Filename</source>
        <translation>G-code 檔案名稱</translation>
    </message>
    <message>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation>未選取模型，請選取要編輯的模型。</translation>
    </message>
    <message>
        <source>The current connection has been disconnected. Please re-select the current connection.</source>
        <translation>目前的連線已中斷，請重新選擇目前連線。</translation>
    </message>
    <message>
        <source>Select Firmware</source>
        <translation>選擇韌體</translation>
    </message>
    <message>
        <source>Please select the machine type first.</source>
        <translation>請先選擇機型。</translation>
    </message>
    <message>
        <source>Surface to Platform</source>
        <translation>表面貼齊平台</translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation>模型間距</translation>
    </message>
    <message>
        <source>Uniform Scaling</source>
        <translation>等比例縮放</translation>
    </message>
    <message>
        <source>Base Information</source>
        <translation>基本資訊</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>進度</translation>
    </message>
    <message>
        <source>File Memory List</source>
        <translation>已存檔案清單</translation>
    </message>
    <message>
        <source>The current camera is off</source>
        <translation>目前的攝影機已關閉</translation>
    </message>
    <message>
        <source>Abnormal connection of camera 
 unable to display </source>
        <translation>攝影機連線異常 
 無法顯示 </translation>
    </message>
    <message>
        <source>Duplicate Count</source>
        <translation>複製數量</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>Current Print Layer</source>
        <translation>目前列印層</translation>
    </message>
    <message>
        <source>Something went wrong during generating supports!</source>
        <translation>產生支撐時發生錯誤！</translation>
    </message>
    <message>
        <source>An error occurred while accessing the server.</source>
        <translation>存取伺服器時發生錯誤。</translation>
    </message>
    <message>
        <source>Brims of models will overlap. Please make space between models bigger.</source>
        <translation>模型的邊緣將會重疊，請加大模型間距。</translation>
    </message>
    <message>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation>清除後將無法復原或重做先前的步驟。確定要清除復原記錄嗎？</translation>
    </message>
    <message>
        <source>Do you want to abort printing?</source>
        <translation>要中止列印嗎？</translation>
    </message>
    <message>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation>正在儲存檔案，要中止嗎？</translation>
    </message>
    <message>
        <source>Printing file is sending, do you want to abort?</source>
        <translation>正在傳送列印檔案，要中止嗎？</translation>
    </message>
    <message>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation>正在切片，要中止嗎？</translation>
    </message>
    <message>
        <source>The dual extruder wiping tower cannot print correctly on the single extruder printer, do you want to delete wiping tower?</source>
        <translation>雙噴頭擦拭塔無法在單噴頭印表機上正確列印，要刪除擦拭塔嗎？</translation>
    </message>
    <message>
        <source>The dual extruder wiping tower cannot print correctly under the Mirror or Duplicate mode, do you want to delete wiping tower?</source>
        <translation>雙噴頭擦拭塔在鏡像或複製模式下無法正確列印，要刪除擦拭塔嗎？</translation>
    </message>
    <message>
        <source>Do you want to delete selected group?</source>
        <translation>要刪除選取的群組嗎？</translation>
    </message>
    <message>
        <source>Tips:When deleting the group, all the machines in the group will also be deleted!</source>
        <translation>提示：刪除群組時，群組中的所有印表機也會一併刪除！</translation>
    </message>
    <message>
        <source>Warning: Running your extruder at a high temperature for a long time may damage the extruder (Over %1). Is it continuing to slice?</source>
        <translation>警告：噴頭長時間在高溫（超過 %1）下運作可能會損壞噴頭。要繼續切片嗎？</translation>
    </message>
    <message>
        <source>NOW extruder temperature is over %1 please make sure that the nozzle of printer is specific high-temperature nozzle; Otherwise it will cause damage to the 3D Printer. Is it continuing to slice?</source>
        <translation>目前噴頭溫度已超過 %1，請確認印表機使用的是專用高溫噴嘴，否則可能會損壞 3D 印表機。要繼續切片嗎？</translation>
    </message>
    <message>
        <source>The wiping tower number is be setted 2, but there is only one wiping tower added. Continuously slice for two extruders by using one wipper tower?</source>
        <translation>擦拭塔數量設為 2，但只加入了一座擦拭塔。要使用一座擦拭塔繼續為兩個噴頭切片嗎？</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation>檔案 %1 已經存在。要覆寫嗎？</translation>
    </message>
    <message>
        <source>Auto Supports will delete current supports, sure to continue?</source>
        <translation>自動支撐會刪除目前的支撐，確定要繼續嗎？</translation>
    </message>
    <message>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation>確定要移除設定檔「%1」嗎？</translation>
    </message>
    <message>
        <source>If the model with treelike support is saved in %1 file, Quovin 3D Slicer will not able to distinguish between the original model and the support after being reloaded, which will eventually influence the printing quality. Are you sure you would do that?</source>
        <translation>如果將帶有樹狀支撐的模型儲存為 %1 檔案，重新載入後 Quovin 3D Slicer 將無法區分原始模型與支撐，最終會影響列印品質。確定要這麼做嗎？</translation>
    </message>
    <message>
        <source>If the model with linear supports is saved as %1 format, the part will be saved without the supports. Are you sure you would do that?</source>
        <translation>如果將帶有線狀支撐的模型儲存為 %1 格式，儲存的零件將不含支撐。確定要這麼做嗎？</translation>
    </message>
    <message>
        <source>Please make sure there is a &quot;sys&quot; folder in the root directory in SD card when updating the firmware.</source>
        <translation>更新韌體時，請確認 SD 卡的根目錄中有「sys」資料夾。</translation>
    </message>
    <message>
        <source>Upgrading firmware might interrupt the printer&apos;s task, ensure your printer is in an idle state.</source>
        <translation>升級韌體可能會中斷印表機的工作，請確認印表機處於閒置狀態。</translation>
    </message>
    <message>
        <source>Clearing motherboard might interrupt the printer&apos;s task, ensure your printer is in an idle state.</source>
        <translation>清除主機板可能會中斷印表機的工作，請確認印表機處於閒置狀態。</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>網路錯誤！</translation>
    </message>
    <message>
        <source>Connect failed!</source>
        <translation>連線失敗！</translation>
    </message>
    <message>
        <source>Convert image to stl failed!</source>
        <translation>圖片轉換為 STL 失敗！</translation>
    </message>
    <message>
        <source>Something went wrong during Cutting model!</source>
        <translation>切割模型時發生錯誤！</translation>
    </message>
    <message>
        <source>The device is not available, please check.</source>
        <translation>裝置無法使用，請檢查。</translation>
    </message>
    <message>
        <source>The extruder will collide with models when printing one at a time. Please make space between models bigger.</source>
        <translation>逐一列印時噴頭會與模型碰撞，請加大模型間距。</translation>
    </message>
    <message>
        <source>A new version of the firmware has been downloaded, you can upgrade it now.</source>
        <translation>已下載新版韌體，現在可以升級。</translation>
    </message>
    <message>
        <source>Firmware has been uploaded, reboot your printer to complete the update.</source>
        <translation>韌體已上傳，請重新啟動印表機以完成更新。</translation>
    </message>
    <message>
        <source>Firmware has successfully uploaded to the printer. Please follow the directions on the printer&apos;s display to complete the upgrade.</source>
        <translation>韌體已成功上傳到印表機。請依照印表機螢幕上的指示完成升級。</translation>
    </message>
    <message>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation>列印檔案超出列印範圍，印表機無法列印。 </translation>
    </message>
    <message>
        <source>The gantry will collide with models when printing one at a time. Please lower the models.</source>
        <translation>逐一列印時龍門會與模型碰撞，請降低模型高度。</translation>
    </message>
    <message>
        <source>A group with this name already exists.</source>
        <translation>已有相同名稱的群組。</translation>
    </message>
    <message>
        <source>Profile import failed.</source>
        <translation>設定檔匯入失敗。</translation>
    </message>
    <message>
        <source>Profile import completed.</source>
        <translation>設定檔匯入完成。</translation>
    </message>
    <message>
        <source>Invalid group name entered.</source>
        <translation>輸入的群組名稱無效。</translation>
    </message>
    <message>
        <source>Invalid profile name entered.</source>
        <translation>輸入的設定檔名稱無效。</translation>
    </message>
    <message>
        <source>The setting of current layer repeats.</source>
        <translation>目前層的設定重複。</translation>
    </message>
    <message>
        <source>The current layer data has been set.</source>
        <translation>目前層的資料已設定。</translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation>載入檔案失敗</translation>
    </message>
    <message>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC or STEP or STP.</source>
        <translation>不支援一次開啟多個檔案，但 STL、OBJ、3MF、SLC、STEP 或 STP 檔案除外。</translation>
    </message>
    <message>
        <source>This machine is already connected.</source>
        <translation>此印表機已連線。</translation>
    </message>
    <message>
        <source>Machine is busy, pending...</source>
        <translation>印表機忙碌中，請稍候...</translation>
    </message>
    <message>
        <source>This machine has been occupied.</source>
        <translation>此印表機已被占用。</translation>
    </message>
    <message>
        <source>Machine name can not be blank.</source>
        <translation>印表機名稱不可空白。</translation>
    </message>
    <message>
        <source>The max number of group is 8.</source>
        <translation>群組數量最多為 8 個。</translation>
    </message>
    <message>
        <source>Errors has occured to the model. You can</source>
        <translation>模型發生錯誤。您可以：</translation>
    </message>
    <message>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation>此模型未放在平台上，要將它放到平台上嗎？</translation>
    </message>
    <message>
        <source>X-axis print range is %1mm when printing with two extruders.</source>
        <translation>使用雙噴頭列印時，X 軸列印範圍為 %1mm。</translation>
    </message>
    <message>
        <source>Continue to slice or not when the model is out of the print range after enabling any of these functions (Raft, Support Horizontal Expansion, Fuzzy Skin, External Compensation, Material Shrinkage Compensation, Z Compensation or Z Hop)?</source>
        <translation>啟用下列任一功能（底座、支撐水平擴展、絨毛表面、外徑補償、材料收縮補償、Z 補償或 Z 抬升）後模型超出列印範圍，要繼續切片嗎？</translation>
    </message>
    <message>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation>有模型未放在平台上，要繼續切片嗎？</translation>
    </message>
    <message>
        <source>The model has been repaired.</source>
        <translation>模型已修復。</translation>
    </message>
    <message>
        <source>The Wiping Tower is off the platform, do you want to continue slicing?</source>
        <translation>擦拭塔超出平台，要繼續切片嗎？</translation>
    </message>
    <message>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation>沒有可用的切割面。請先用滑鼠繪製一個平面，再使用切割功能。</translation>
    </message>
    <message>
        <source>No firmware available.</source>
        <translation>沒有可用的韌體。</translation>
    </message>
    <message>
        <source>No machine available.</source>
        <translation>沒有可用的印表機。</translation>
    </message>
    <message>
        <source>No machine available, please connect %1 with USB before use &quot;Update Firmware&quot; function.</source>
        <translation>沒有可用的印表機，使用「更新韌體」功能前請先透過 USB 連接 %1。</translation>
    </message>
    <message>
        <source>Printing one at a time does not support to use both extruders.</source>
        <translation>逐一列印不支援同時使用兩個噴頭。</translation>
    </message>
    <message>
        <source>Printing one at a time does not support to pause at heights.</source>
        <translation>逐一列印不支援在指定高度暫停。</translation>
    </message>
    <message>
        <source>Printing one at a time does not support Wiping Tower.</source>
        <translation>逐一列印不支援擦拭塔。</translation>
    </message>
    <message>
        <source>Printing one at a time does not support Wall.</source>
        <translation>逐一列印不支援擦拭牆。</translation>
    </message>
    <message>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation>檔案遺失，或找不到可以開啟 %1 檔案的應用程式。</translation>
    </message>
    <message>
        <source>Open image failed!</source>
        <translation>開啟圖片失敗！</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>記憶體不足！</translation>
    </message>
    <message>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation>記憶體不足！可以嘗試按一下 [編輯]--[清除復原記錄] 來釋放記憶體。</translation>
    </message>
    <message>
        <source>Pre-extrusions of models will overlap. Please make space between models bigger.</source>
        <translation>模型的預擠出路徑將會重疊，請加大模型間距。</translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>已有相同名稱的設定檔。</translation>
    </message>
    <message>
        <source>Raft is suggested to add when printing under mirror/duplicate mode to guarantee the success rate. Would you like to add a Raft?</source>
        <translation>在鏡像/複製模式下列印時建議加入底座，以確保成功率。要加入底座嗎？</translation>
    </message>
    <message>
        <source>A Raft or Brim is suggested for fixing Treelike Supports onto the plate. Would you like to add a Raft or Brim?</source>
        <translation>建議加入底座或邊緣，將樹狀支撐固定在平台上。要加入底座或邊緣嗎？</translation>
    </message>
    <message>
        <source>A Raft or Brim is suggested for fixing Walls onto the plate. Would you like to add a Raft or Brim ?</source>
        <translation>建議加入底座或邊緣，將擦拭牆固定在平台上。要加入底座或邊緣嗎？</translation>
    </message>
    <message>
        <source>Add wall or not? Suggest that add wall to scrape oozing from idle extruder in dual extrusion printing.</source>
        <translation>要加入擦拭牆嗎？雙噴頭列印時，建議加入擦拭牆以刮除閒置噴頭滲出的線材。</translation>
    </message>
    <message>
        <source>Dual-extrusion models will not print correctly on a single-extruder printer. Convert to print with a single extruder?</source>
        <translation>雙噴頭模型在單噴頭印表機上無法正確列印。要轉換為單噴頭列印嗎？</translation>
    </message>
    <message>
        <source>This printer cannot support dual extruder working independently, convert to print with a single extruder?</source>
        <translation>此印表機不支援雙噴頭獨立運作，要轉換為單噴頭列印嗎？</translation>
    </message>
    <message>
        <source>Different types of supports cannot exist at the same time, do you want to delete existing supports then change supports type?</source>
        <translation>不同類型的支撐不能同時存在，要刪除現有支撐並變更支撐類型嗎？</translation>
    </message>
    <message>
        <source>Save changes to this file before closing?</source>
        <translation>關閉前要儲存對此檔案的變更嗎？</translation>
    </message>
    <message>
        <source>Rafts of models will overlap. Please make space between models bigger.</source>
        <translation>模型的底座將會重疊，請加大模型間距。</translation>
    </message>
    <message>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation>無法移除檔案 %1。請改用其他檔案名稱再試一次。</translation>
    </message>
    <message>
        <source>Something went wrong during repairing model!</source>
        <translation>修復模型時發生錯誤！</translation>
    </message>
    <message>
        <source>Error occurred when clearing motherboard!</source>
        <translation>清除主機板時發生錯誤！</translation>
    </message>
    <message>
        <source>Clear motherboard completed.</source>
        <translation>主機板清除完成。</translation>
    </message>
    <message>
        <source>Save file failed</source>
        <translation>儲存檔案失敗</translation>
    </message>
    <message>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation>%1 的名稱長度已達 36 位元組上限，請縮短名稱並重新載入檔案後再列印。</translation>
    </message>
    <message>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation>檔案名稱超過 36 位元組，無法透過 USB 或 Wi-Fi 傳送到 3D 印表機。要將名稱縮短為 %1 嗎？</translation>
    </message>
    <message>
        <source>Something went wrong during sending firmware!</source>
        <translation>傳送韌體時發生錯誤！</translation>
    </message>
    <message>
        <source>Something went wrong during sending printing file!</source>
        <translation>傳送列印檔案時發生錯誤！</translation>
    </message>
    <message>
        <source>Something went wrong during slicing!</source>
        <translation>切片時發生錯誤！</translation>
    </message>
    <message>
        <source>You are running the latest version of Quovin 3D Slicer.</source>
        <translation>您使用的已是最新版的 Quovin 3D Slicer。</translation>
    </message>
    <message>
        <source>A new version of Quovin 3D Slicer is available, would you like to download?</source>
        <translation>Quovin 3D Slicer 有新版本可用，要下載嗎？</translation>
    </message>
    <message>
        <source>The value of start layer need smaller than end layer.</source>
        <translation>起始層必須小於結束層。</translation>
    </message>
    <message>
        <source>Quovin 3D Slicer 3.24.0 stop support Quovin 3D Varrow, please download the latest DLP Slicing Software at www.quovin3d.example.</source>
        <translation>Quovin 3D Slicer 3.24.0 起不再支援 Quovin 3D Varrow，請至 www.quovin3d.example 下載最新的 DLP 切片軟體。</translation>
    </message>
    <message>
        <source>Supports being out of the printing range after horizontal extension, continue slicing or not?</source>
        <translation>水平擴展後支撐超出列印範圍，要繼續切片嗎？</translation>
    </message>
    <message>
        <source>Last task is in progress, pending...</source>
        <translation>上一個工作正在進行中，請稍候...</translation>
    </message>
    <message>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation>印表機的 TF 卡空間不足。</translation>
    </message>
    <message>
        <source>The thickness of top/bottom layer is too thin to print well (%1mm/%2mm), do you want to slice?</source>
        <translation>頂部/底部層太薄，難以列印良好（%1mm/%2mm），要切片嗎？</translation>
    </message>
    <message>
        <source>Update firmware task is in progress, pending...</source>
        <translation>正在更新韌體，請稍候...</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>未知的錯誤！</translation>
    </message>
    <message>
        <source>Dual-extrusion gcode can&apos;t print on a single-extruder printer.</source>
        <translation>雙噴頭 G-code 無法在單噴頭印表機上列印。</translation>
    </message>
    <message>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation>顯示卡僅支援舊版的 OpenGL。建議更新驅動程式，使其支援 OpenGL 2.1 或以上版本。</translation>
    </message>
    <message>
        <source>This printer cannot support dual extruder working independently, being unable to print this gcode.</source>
        <translation>此印表機不支援雙噴頭獨立運作，無法列印此 G-code。</translation>
    </message>
    <message>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation>帶有支撐的模型不支援「表面貼齊平台」功能。</translation>
    </message>
    <message>
        <source>All connections need to be disconnected first before updating the firmware. Do you want to disconnect all connections?</source>
        <translation>更新韌體前必須先中斷所有連線。要中斷所有連線嗎？</translation>
    </message>
    <message>
        <source>Use support in printing Vase models, may lead to printing failure because of the possible dangling internal support, continue to slice?</source>
        <translation>列印花瓶模式模型時使用支撐，可能因內部懸空的支撐導致列印失敗，要繼續切片嗎？</translation>
    </message>
    <message>
        <source>The filename is too long to show on %1 (30 bytes), shorten the name to &quot;%2&quot;?</source>
        <translation>檔案名稱太長，無法在 %1 上顯示（30 位元組），要將名稱縮短為「%2」嗎？</translation>
    </message>
    <message>
        <source>Are you sure to stop printing?</source>
        <translation>確定要停止列印嗎？</translation>
    </message>
    <message>
        <source>Please upgrade to the High Speed suite and firmware version 3.0.</source>
        <translation>請升級至高速套件及 3.0 版韌體。</translation>
    </message>
    <message>
        <source>Model cannot be split.</source>
        <translation>無法分割模型。</translation>
    </message>
    <message>
        <source>Feedback title can not be blank.</source>
        <translation>意見回饋標題不可空白。</translation>
    </message>
    <message>
        <source>Feedback content can not be blank.</source>
        <translation>意見回饋內容不可空白。</translation>
    </message>
    <message>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation>意見回饋標題太長，不可超過 %1 位元組。</translation>
    </message>
    <message>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation>意見回饋內容太長，不可超過 %1 位元組。</translation>
    </message>
    <message>
        <source>Can not attach more than %1 file.</source>
        <translation>附件不可超過 %1 個檔案。</translation>
    </message>
    <message>
        <source>Size of attached file can not exceed %1M.</source>
        <translation>附件大小不可超過 %1M。</translation>
    </message>
    <message>
        <source>Errors occurred while sending feedback.</source>
        <translation>傳送意見回饋時發生錯誤。</translation>
    </message>
    <message>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation>感謝您寶貴的建議，我們會依據您的建議進行改善。</translation>
    </message>
    <message>
        <source>Are you sure to terminate sending feedback?</source>
        <translation>確定要中止傳送意見回饋嗎？</translation>
    </message>
    <message>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>您可以透過功能表列的 [列印]-&gt;[機型] 變更機型。</translation>
    </message>
    <message>
        <source>Double click surface to touch build platform.</source>
        <translation>按兩下表面，使其貼齊列印平台。</translation>
    </message>
    <message>
        <source>Two ranges of the per-layer setting &quot;%1&quot; share a layer. Please correct them before slicing.</source>
        <translation>分層設定「%1」中有兩個範圍包含同一層。請在切片前修正。</translation>
    </message>
    <message>
        <source>Some of the file could not be read and was left out: %1 faces whose points are not numbers or lie out of range, and %2 lines that could not be read.</source>
        <translation>檔案中有部分內容無法讀取，已略去：%1 個面的頂點不是數字或超出範圍，%2 行無法讀取。</translation>
    </message>
    <message>
        <source>Built-in slicing profiles could not be loaded; the slicing dialogs offer only those that could:</source>
        <translation>無法載入內建切片設定檔；切片對話框只提供已載入的設定檔：</translation>
    </message>
    <message>
        <source>Disconnecting, please wait...</source>
        <translation>正在中斷連線，請稍候...</translation>
    </message>
    <message>
        <source>Connecting, please wait...</source>
        <translation>正在連線，請稍候...</translation>
    </message>
    <message>
        <source>Closing, please wait...</source>
        <translation>正在關閉，請稍候...</translation>
    </message>
    <message>
        <source>The work has not ended yet. Please try again in a moment.</source>
        <translation>作業尚未結束。請稍後再試。</translation>
    </message>
    <message>
        <source>%1 was not saved: its folder does not allow new files, and a file is never written over in place, where a failed save would lose it. Please save to another folder.</source>
        <translation>未儲存 %1：其所在資料夾不允許建立新檔案，而直接覆寫原檔案會在儲存失敗時遺失該檔案，因此不會這樣做。請儲存至其他資料夾。</translation>
    </message>
    <message>
        <source>The slicing engine does not honour these settings; the job was sliced without them:
%1</source>
        <translation>切片引擎不支援以下設定，本次切片未使用這些設定：
%1</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the file %1 cannot be written. The changes you make hold only until the program is closed.</source>
        <translation>無法儲存設定：無法寫入檔案 %1。所做的變更僅在程式關閉前有效。</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends before its last face, and %1 faces are missing from the model.</source>
        <translation>檔案不完整：檔案在最後一個面之前就已結束，模型中缺少 %1 個面。</translation>
    </message>
    <message>
        <source>The Wiping Tower stands on a model or its supports and would be printed through it. Do you want to continue slicing?</source>
        <translation>擦拭塔位於模型或其支撐上，將穿過模型列印。要繼續切片嗎？</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>無法讀取圖片。</translation>
    </message>
    <message>
        <source>A size of the chosen shape is zero, negative or not a number. Enter sizes greater than zero.</source>
        <translation>所選形狀的某個尺寸為零、負數或不是數字。請輸入大於零的尺寸。</translation>
    </message>
    <message>
        <source>The model is too small to carry the picture: make its width and depth larger.</source>
        <translation>模型太小，無法容納圖片：請增加寬度和深度。</translation>
    </message>
    <message>
        <source>The model is too low to carry the picture: make its height larger.</source>
        <translation>模型太矮，無法容納圖片：請增加高度。</translation>
    </message>
    <message>
        <source>The shape is too narrow to carry the picture around it: make its diameter larger.</source>
        <translation>形狀太細，無法將圖片環繞其上：請增加直徑。</translation>
    </message>
    <message>
        <source>The shape is too large: the picture around it would need more faces than one model can hold. Make its diameter smaller.</source>
        <translation>形狀太大：環繞其上的圖片所需的面數超出一個模型所能容納的數量。請減少直徑。</translation>
    </message>
    <message>
        <source>The solid end is as thick as the whole height: make the solid thickness smaller or the height larger.</source>
        <translation>實心端的厚度等於整個高度：請減少實心厚度或增加高度。</translation>
    </message>
    <message>
        <source>The wall is as thick as the radius: make the base thickness smaller or the diameter larger.</source>
        <translation>壁厚等於半徑：請減少底座厚度或增加直徑。</translation>
    </message>
    <message>
        <source>%1 part(s) could not be repaired and were kept as they were.</source>
        <translation>有 %1 個部件無法修復，已保持原樣。</translation>
    </message>
    <message>
        <source>The model has been repaired as far as possible, but it still has defects.</source>
        <translation>模型已盡可能修復，但仍有缺陷。</translation>
    </message>
    <message>
        <source>There is no free space left on the platform for the cut parts, so they stay where the model was.</source>
        <translation>平台上已沒有空餘位置放置切割後的零件，因此零件保留在模型原來的位置。</translation>
    </message>
    <message>
        <source>Save changes to the slicing profile &quot;%1&quot;?</source>
        <translation>要儲存對切片設定檔「%1」的變更嗎？</translation>
    </message>
    <message>
        <source>Defective model: %1</source>
        <translation>有錯誤的模型：%1</translation>
    </message>
    <message>
        <source>Some of the file could not be read and was left out: %1 faces whose points are not numbers or lie out of range.</source>
        <translation>檔案中有部分內容無法讀取，已略去：%1 個面的頂點不是數字或超出範圍。</translation>
    </message>
    <message>
        <source>Some of the file could not be read and was left out: %1 lines that could not be read.</source>
        <translation>檔案中有部分內容無法讀取，已略去：%1 行無法讀取。</translation>
    </message>
    <message>
        <source>The slicer cannot slice these models: they reach beyond what the machine can print.</source>
        <translation>無法切片這些模型：它們超出了機器可列印的範圍。</translation>
    </message>
    <message>
        <source>%1: %2 to %3 mm, beyond the plate&apos;s %4 to %5 mm</source>
        <translation>%1：%2 至 %3 mm，超出平台範圍 %4 至 %5 mm</translation>
    </message>
    <message>
        <source>Height: %1 mm, above the machine&apos;s %2 mm</source>
        <translation>高度：%1 mm，超出機器的 %2 mm</translation>
    </message>
    <message>
        <source>Height: %1 mm, below the middle of the first layer at %2 mm</source>
        <translation>高度：%1 mm，低於第一層中間的 %2 mm</translation>
    </message>
    <message>
        <source>No update service is configured, so there is nowhere to look for a newer version.</source>
        <translation>未設定更新服務，因此無處檢查新版本。</translation>
    </message>
    <message>
        <source>No files are stored on the printer.</source>
        <translation>印表機上沒有儲存檔案。</translation>
    </message>
    <message>
        <source>Do you want to pause printing?</source>
        <translation>要暫停列印嗎？</translation>
    </message>
    <message>
        <source>Nothing is printed between %1 and %2 mm; the parts above would print in the air.</source>
        <translation>%1 mm 到 %2 mm 之間沒有列印任何內容；其上方的部分將懸空列印。</translation>
    </message>
    <message>
        <source>The job has only %1 layers, so the print does not pause at these pause layers: %2</source>
        <translation>該工作只有 %1 層，因此列印不會在這些暫停層暫停：%2</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>原因：%1</translation>
    </message>
    <message>
        <source>Another machine model</source>
        <translation>其他機型</translation>
    </message>
    <message>
        <source>Out of space</source>
        <translation>空間不足</translation>
    </message>
    <message>
        <source>Upload stopped</source>
        <translation>傳輸已停止</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>連線已中斷</translation>
    </message>
    <message>
        <source>Waiting to send</source>
        <translation>等待傳送</translation>
    </message>
    <message>
        <source>The job did not reach these printers:</source>
        <translation>以下印表機未收到工作：</translation>
    </message>
    <message>
        <source>Tick the printers that are to get the job.</source>
        <translation>請勾選要接收工作的印表機。</translation>
    </message>
    <message>
        <source>None of the ticked printers is idle; a job goes to idle printers only.</source>
        <translation>勾選的印表機都不閒置；工作只傳送給閒置的印表機。</translation>
    </message>
    <message>
        <source>There is no job a printer can take.</source>
        <translation>沒有印表機可以接收的工作。</translation>
    </message>
    <message>
        <source>The wiping tower cannot stand here: its base would reach beyond the platform. Click further inside the platform.</source>
        <translation>擦拭塔不能放在這裡：它的底座會超出平台。請在平台更靠內的位置按一下。</translation>
    </message>
    <message>
        <source>The wiping tower cannot stand here: it would stand on a model or its supports. Click on free platform space.</source>
        <translation>擦拭塔不能放在這裡：它會壓在模型或其支撐上。請在平台的空閒位置按一下。</translation>
    </message>
    <message>
        <source>Copies that found no free space on the platform: %1 of %2. They stand beside the platform.</source>
        <translation>在平台上找不到空閒位置的副本：%2 個中的 %1 個。它們放在平台旁邊。</translation>
    </message>
    <message>
        <source>Models that did not fit on the platform: %1 of %2. They reach beyond it.</source>
        <translation>未能放入平台的模型：%2 個中的 %1 個。它們超出了平台。</translation>
    </message>
    <message>
        <source>The cut plane does not cross the selected models, so there is nothing to cut. Move the plane into the models.</source>
        <translation>切割平面沒有穿過所選模型，因此沒有可切割的部分。請將平面移入模型內。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>資料夾 %1 不存在。</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>檔案名稱太長。</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 是一個資料夾。</translation>
    </message>
    <message>
        <source>%1 cannot be written to.</source>
        <translation>無法寫入 %1。</translation>
    </message>
    <message>
        <source>A mail address holds a line break or an angle bracket.</source>
        <translation>郵件地址中含有換行符號或角括號。</translation>
    </message>
    <message>
        <source>No mail server is configured: %1 is a placeholder.</source>
        <translation>未設定郵件伺服器：%1 只是預留名稱。</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate cannot be trusted.</source>
        <translation>郵件伺服器的憑證不可信任。</translation>
    </message>
    <message>
        <source>The mail server refused the request (reply %1).</source>
        <translation>郵件伺服器拒絕了請求（回應 %1）。</translation>
    </message>
    <message>
        <source>The mail server&apos;s answer could not be understood.</source>
        <translation>無法識別郵件伺服器的回應。</translation>
    </message>
    <message>
        <source>The mail server offers no encryption, so the password was not sent.</source>
        <translation>郵件伺服器不提供加密，因此未傳送密碼。</translation>
    </message>
    <message>
        <source>The mail server could not be reached within %1 ms.</source>
        <translation>在 %1 毫秒內無法連線到郵件伺服器。</translation>
    </message>
    <message>
        <source>The mail server did not answer within %1 ms.</source>
        <translation>郵件伺服器在 %1 毫秒內沒有回應。</translation>
    </message>
    <message>
        <source>Sending the message to the mail server timed out after %1 ms.</source>
        <translation>向郵件伺服器傳送訊息在 %1 毫秒後逾時。</translation>
    </message>
    <message>
        <source>The mail server refused the connection.</source>
        <translation>郵件伺服器拒絕了連線。</translation>
    </message>
    <message>
        <source>The mail server&apos;s address could not be found.</source>
        <translation>找不到郵件伺服器的位址。</translation>
    </message>
    <message>
        <source>The mail server closed the connection.</source>
        <translation>郵件伺服器關閉了連線。</translation>
    </message>
    <message>
        <source>The connection to the mail server failed.</source>
        <translation>連線郵件伺服器失敗。</translation>
    </message>
    <message>
        <source>The attached file %1 could not be read.</source>
        <translation>無法讀取附加檔案 %1。</translation>
    </message>
    <message>
        <source>Only values from %1 to %2 are possible; %3 is used.</source>
        <translation>只能使用 %1 到 %2 之間的值；已使用 %3。</translation>
    </message>
    <message>
        <source>Not a number: enter a value from %1 to %2.</source>
        <translation>不是數字：請輸入 %1 到 %2 之間的值。</translation>
    </message>
    <message>
        <source>Nothing of %3 is printed between %1 and %2 mm; the parts above would print in the air.</source>
        <translation>%3 在 %1 mm 到 %2 mm 之間沒有列印任何內容；其上方的部分將懸空列印。</translation>
    </message>
    <message>
        <source>Nothing is printed between %1 and %2 mm; the parts above stand on supports there, apart from the parts below.</source>
        <translation>%1 mm 到 %2 mm 之間沒有列印任何內容；其上方的部分在那裡立於支撐之上，與下方的部分分離。</translation>
    </message>
    <message>
        <source>Nothing of %3 is printed between %1 and %2 mm; the parts above stand on supports there, apart from the parts below.</source>
        <translation>%3 在 %1 mm 到 %2 mm 之間沒有列印任何內容；其上方的部分在那裡立於支撐之上，與下方的部分分離。</translation>
    </message>
    <message>
        <source>Rounded to %1, the nearest value this field can hold.</source>
        <translation>已捨入為 %1，即此欄位可容納的最接近的值。</translation>
    </message>
    <message>
        <source>%1 is not a valid network address.</source>
        <translation>%1 不是有效的網路位址。</translation>
    </message>
    <message>
        <source>%1 refused the connection: no printer accepts connections at this port.</source>
        <translation>%1 拒絕了連線：此連接埠上沒有印表機接受連線。</translation>
    </message>
    <message>
        <source>%1 did not answer. Check the address and that the printer is switched on and in this network.</source>
        <translation>%1 沒有回應。請檢查位址，並確認印表機已開機且位於此網路中。</translation>
    </message>
    <message>
        <source>%1 accepted the connection but did not answer as a printer: check the port.</source>
        <translation>%1 接受了連線，但沒有像印表機那樣回應：請檢查連接埠。</translation>
    </message>
    <message>
        <source>File unreadable</source>
        <translation>檔案無法讀取</translation>
    </message>
    <message>
        <source>The print file %1 could not be read: %2</source>
        <translation>無法讀取列印檔案 %1：%2</translation>
    </message>
    <message>
        <source>The slicer cannot slice this print: it reaches beyond what the machine can print.</source>
        <translation>無法切片此列印：它超出了機器可列印的範圍。</translation>
    </message>
    <message>
        <source>The wiping tower reaches beyond the plate.</source>
        <translation>擦拭塔超出了平台。</translation>
    </message>
    <message>
        <source>The raft around the wiping tower reaches beyond the plate.</source>
        <translation>擦拭塔周圍的底座超出了平台。</translation>
    </message>
    <message>
        <source>The brim around the wiping tower reaches beyond the plate.</source>
        <translation>擦拭塔周圍的邊緣超出了平台。</translation>
    </message>
    <message>
        <source>The skirt around the wiping tower reaches beyond the plate.</source>
        <translation>擦拭塔周圍的外圈超出了平台。</translation>
    </message>
    <message>
        <source>Beside the plate: %1</source>
        <translation>平台之外：%1</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Skirt or Brim</source>
        <translation>外圈或邊緣</translation>
    </message>
    <message>
        <source>The wiping tower cannot stand here: the raft, brim or skirt the slice lays around it would reach beyond the platform. Click further inside the platform.</source>
        <translation>擦拭塔不能放在這裡：切片時在它周圍鋪設的底座、邊緣或外圈會超出平台。請在平台更靠內的位置按一下。</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>The picture has too few pixels for this shape: it is %1 x %2 pixels. Use a larger picture.</source>
        <translation>圖片的像素太少，無法用於此形狀：圖片為 %1 x %2 像素。請使用更大的圖片。</translation>
    </message>
    <message>
        <source>The web page %1 could not be opened: no web browser could be started.</source>
        <translation>無法開啟網頁 %1：無法啟動網頁瀏覽器。</translation>
    </message>
    <message>
        <source>Stopped reading</source>
        <translation>停止讀取</translation>
    </message>
    <message>
        <source>The printer took nothing for %1 s.</source>
        <translation>印表機在 %1 秒內沒有接收任何資料。</translation>
    </message>
    <message>
        <source>it kept changing while it was copied</source>
        <translation>複製過程中檔案不斷變更</translation>
    </message>
    <message>
        <source>(the part at X %1 to %2 mm, Y %3 to %4 mm)</source>
        <translation>（X %1 至 %2 mm、Y %3 至 %4 mm 處的部分）</translation>
    </message>
    <message>
        <source>Between %1 and %2 mm the parts above stand on supports alone.</source>
        <translation>%1 mm 到 %2 mm 之間，其上方的部分僅立於支撐之上。</translation>
    </message>
    <message>
        <source>Nothing of %3 is printed between %1 and %2 mm; the parts above stand on supports alone.</source>
        <translation>%3 在 %1 mm 到 %2 mm 之間沒有列印任何內容；其上方的部分僅立於支撐之上。</translation>
    </message>
    <message>
        <source>The purge line at Y %1 mm, from X %2 to %3 mm, runs under what the first layer prints, and would along the other edge of the plate too: the first layer prints over it. Move the models away from the front or back edge of the plate.</source>
        <translation>位於 Y %1 mm、X %2 至 %3 mm 的清洗線從第一層列印內容的下方經過，沿平台另一側邊緣也是如此：第一層會列印在它上面。請將模型移離平台的前邊緣或後邊緣。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was given up: a model it was chosen for is no longer on the platform.</source>
        <translation>未執行「%1」：所選的模型已不在平台上。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was given up: a model it was chosen for was changed meanwhile.</source>
        <translation>未執行「%1」：所選的模型在此期間已被變更。</translation>
    </message>
    <message>
        <source>%1 cannot be found: it was moved or deleted since it was last opened.</source>
        <translation>找不到 %1：該檔案自上次開啟後已被移動或刪除。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was given up: the platform was changed meanwhile.</source>
        <translation>未執行「%1」：平台在此期間已被變更。</translation>
    </message>
</context>
<context>
    <name>extruder</name>
    <message>
        <source>Right Cooling Temperature</source>
        <translation>右噴頭冷卻溫度</translation>
    </message>
    <message>
        <source>Left Cooling Temperature</source>
        <translation>左噴頭冷卻溫度</translation>
    </message>
</context>
<context>
    <name>material</name>
    <message>
        <source>Custom Material</source>
        <translation>自訂材料</translation>
    </message>
    <message>
        <source>Conductive PLA</source>
        <translation>導電 PLA</translation>
    </message>
    <message>
        <source>Flexible Filament</source>
        <translation>軟性線材</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>木質</translation>
    </message>
</context>
<context>
    <name>motor</name>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
</context>
<context>
    <name>quality</name>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>精細</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快速</translation>
    </message>
</context>
<context>
    <name>raft</name>
    <message>
        <source>Margin</source>
        <translation>間距</translation>
    </message>
</context>
<context>
    <name>roll</name>
    <message>
        <source>Forward</source>
        <translation>正轉</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反轉</translation>
    </message>
</context>
<context>
    <name>temp</name>
    <message>
        <source>Extruder Current</source>
        <translation>噴頭目前</translation>
    </message>
    <message>
        <source>Extruder Target</source>
        <translation>噴頭目標</translation>
    </message>
    <message>
        <source>Right Current</source>
        <translation>右噴頭目前</translation>
    </message>
    <message>
        <source>Right Target</source>
        <translation>右噴頭目標</translation>
    </message>
    <message>
        <source>Left Current</source>
        <translation>左噴頭目前</translation>
    </message>
    <message>
        <source>Left Target</source>
        <translation>左噴頭目標</translation>
    </message>
    <message>
        <source>Platform Current</source>
        <translation>平台目前</translation>
    </message>
    <message>
        <source>Platform Target</source>
        <translation>平台目標</translation>
    </message>
</context>
<context>
    <name>tip</name>
    <message>
        <source>Extruder&apos;s temperature during printing.</source>
        <translation>列印時噴頭的溫度。</translation>
    </message>
    <message>
        <source>Appropriate temperature of build plate can improve adhesion and help
large models avoid warping.</source>
        <translation>適當的列印平台溫度可以提高附著力，
幫助大型模型避免翹曲。</translation>
    </message>
    <message>
        <source>The setting time for maintaining heat balance before starting printing,
when set to 0, the printer starts printing immediately when the get the
purpose tempurature.</source>
        <translation>開始列印前維持熱平衡的設定時間。
設為 0 時，印表機在達到目標溫度後
立即開始列印。</translation>
    </message>
    <message>
        <source>Set printing temperature according to different layers for better quality.</source>
        <translation>依不同的層設定列印溫度，以獲得更好的品質。</translation>
    </message>
    <message>
        <source>Select modules needed to control temperature when added, it will get work
during printing.</source>
        <translation>選擇需要控制溫度的模組，加入後會在
列印過程中生效。</translation>
    </message>
    <message>
        <source>Include selected temperature control start layer.</source>
        <translation>包含選取的溫度控制起始層。</translation>
    </message>
    <message>
        <source>Include selected temperature control end layer.</source>
        <translation>包含選取的溫度控制結束層。</translation>
    </message>
    <message>
        <source>Thickness of each layer. The less thickness of layers, the more time
will be used and the better model will be printed.</source>
        <translation>每一層的厚度。層越薄，列印所需時間越長，
模型的列印效果越好。</translation>
    </message>
    <message>
        <source>When printed with thinner layers, comparative thicker bottom layer
could improve adhesion and tolerance for non-perfect build plates.</source>
        <translation>以較薄的層列印時，相對較厚的第一層
可以提高附著力，並較能適應不平整的列印平台。</translation>
    </message>
    <message>
        <source>Base speed at which extruder moves during extrusion, which is the base
value of subsequent speeds counting.</source>
        <translation>擠出時噴頭移動的基準速度，
也是計算後續各項速度的基準值。</translation>
    </message>
    <message>
        <source>Speed at which extruder moves when not extruding filament.</source>
        <translation>不擠出線材時噴頭移動的速度。</translation>
    </message>
    <message>
        <source>The minimum movement speed during extrusion.</source>
        <translation>擠出時的最低移動速度。</translation>
    </message>
    <message>
        <source>To limit the print speed of first layer, which will help with adhesion.
When enabling Raft, this limit will not apply.</source>
        <translation>限制第一層的列印速度，有助於提高附著力。
啟用底座時，此限制不會生效。</translation>
    </message>
    <message>
        <source>To limit the travel speed of first layer, which will help with adhesion.
When enabling Raft, this limit will not apply.</source>
        <translation>限制第一層的空跑速度，有助於提高附著力。
啟用底座時，此限制不會生效。</translation>
    </message>
    <message>
        <source>Slow down first few layers settings, improve successful rate; If you set
the option to 3 layers, 3 0mm/s, the speed at the layer 2 to layer 4 will
be 30mm/s The first layer is not controlled by the command; When
setting to 0, the command would not take effect.</source>
        <translation>前幾層減速設定，可提高列印成功率。例如設為
3 層、30mm/s，則第 2 層到第 4 層的速度為
30mm/s。第一層不受此設定控制；
設為 0 時，此設定不會生效。</translation>
    </message>
    <message>
        <source>When enabling &quot;Slow down for overhangs&quot;, extrusion lines of the wall 
will be divided into several groups according to different overhang degrees. 
And lines with different overhang degrees will be mapped to different printing speeds.</source>
        <translation>啟用「懸垂減速」後，外壁的擠出線條 
會依懸垂程度分成數組， 
不同懸垂程度的線條使用不同的列印速度。</translation>
    </message>
    <message>
        <source>Length of filament to be pulled back into nozzle before extruder
traveling or changing, which help prevent from stringing and oozing.</source>
        <translation>噴頭空跑或切換前回抽到噴嘴內的線材長度，
有助於防止牽絲和滲料。</translation>
    </message>
    <message>
        <source>Used to reduce retraction, but stringing appears easily on top solid layer.
Choose &quot;No&quot; to avoid the issue.</source>
        <translation>用於減少回抽次數，但頂部實心層容易出現牽絲。
選擇「否」可避免此問題。</translation>
    </message>
    <message>
        <source>Number of paths superimposed for building the shell, more paths make thicker shell.</source>
        <translation>構成外殼的路徑疊加數，路徑越多外殼越厚。</translation>
    </message>
    <message>
        <source>The maximum allowed overlap for perimeters inside a thin wall.</source>
        <translation>薄壁內部輪廓之間允許的最大重疊量。</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing outer-most perimeter.</source>
        <translation>列印最外層輪廓的速度，以基準列印速度的百分比表示。</translation>
    </message>
    <message>
        <source>To limit the print speed of outer-most perimeter.</source>
        <translation>限制最外層輪廓的列印速度。</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing inner perimeters
which is visible when print done.</source>
        <translation>列印完成後可見的內層輪廓的列印速度，
以基準列印速度的百分比表示。</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing inner perimeters
which is invisible when print done.</source>
        <translation>列印完成後不可見的內層輪廓的列印速度，
以基準列印速度的百分比表示。</translation>
    </message>
    <message>
        <source>Determines the rule of selecting layer start points.</source>
        <translation>決定各層起始點的選取規則。</translation>
    </message>
    <message>
        <source>All layer start points are aligned as close as possible to specified XY location.</source>
        <translation>所有層的起始點盡量對齊到接近指定 XY 位置處。</translation>
    </message>
    <message>
        <source>Priority use &quot;inner recess point&quot; as the start point, or use
&quot;closest to specific location&quot; as the start point.</source>
        <translation>優先使用「內凹點」作為起始點，否則使用
「最接近指定位置」的點作為起始點。</translation>
    </message>
    <message>
        <source>Layer start points are randomly distributed all over the model.</source>
        <translation>各層起始點隨機分布在整個模型上。</translation>
    </message>
    <message>
        <source>X-coordinate where all layer start points are aligned.</source>
        <translation>所有層起始點對齊的 X 座標。</translation>
    </message>
    <message>
        <source>Y-coordinate where all layer start points are aligned.</source>
        <translation>所有層起始點對齊的 Y 座標。</translation>
    </message>
    <message>
        <source>Allow to adjust start points location when needed, which select
a location as start point except &quot;closest to specific location&quot;.
Suggest to select &quot;No&quot; when printing upright reliefs.</source>
        <translation>允許在需要時調整起始點位置，可選擇
「最接近指定位置」以外的位置作為起始點。
列印直立浮雕時建議選擇「否」。</translation>
    </message>
    <message>
        <source>Number of solid layers on the upper surface of model.</source>
        <translation>模型上表面的實心層數。</translation>
    </message>
    <message>
        <source>Number of solid layers on the under surface of model.</source>
        <translation>模型下表面的實心層數。</translation>
    </message>
    <message>
        <source>Determines the interior solidity of the model.</source>
        <translation>決定模型內部的實心程度。</translation>
    </message>
    <message>
        <source>Determines the infill pattern for the interior of model. Hexagon infill is with the
highest strength while line infill is with the shortest print time. Triangle infill takes
slightly more time than line infill, but with more cohesiveness between layers.</source>
        <translation>決定模型內部的填充圖樣。六邊形填充強度最高，
直線填充列印時間最短。三角形填充比直線填充
稍微費時，但層間結合更牢固。</translation>
    </message>
    <message>
        <source>
3D Infill is a 3D spiral infill shape, generally used when infilling density is lower,
and it is recommended to turn off combined infill function.</source>
        <translation>
3D 填充是一種立體螺旋填充形狀，通常在填充密度較低時使用，
並建議關閉合併填充功能。</translation>
    </message>
    <message>
        <source>The infill path direction of first layer (each triangle infill layer
has same path direction).</source>
        <translation>第一層的填充路徑方向（三角形填充的
每一層路徑方向相同）。</translation>
    </message>
    <message>
        <source>The angle between two adjacent infill layers path.</source>
        <translation>相鄰兩層填充路徑之間的夾角。</translation>
    </message>
    <message>
        <source>Percentage of extrusion width that will overlap between infill and perimeters.</source>
        <translation>填充與輪廓之間重疊的擠出寬度百分比。</translation>
    </message>
    <message>
        <source>It can be used to print the single layer model without seams. Under this circumstance,
the number of perimeter shells is constant to be 1, the density of infill is constant to be
0, and the number of top solid layers is default to be 0.</source>
        <translation>可用於無接縫地列印單層模型。此時
外殼層數固定為 1，填充密度固定為 0，
頂部實心層數預設為 0。</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing top and bottom solid infill.</source>
        <translation>列印頂部和底部實心填充的速度，以基準列印速度的百分比表示。</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing interior infill.</source>
        <translation>列印內部填充的速度，以基準列印速度的百分比表示。</translation>
    </message>
    <message>
        <source>This option allows to combine the overlapped infill to speed up printing.
After combined, infill will be thicker while the thickness of perimeter keeps
unchanged. And the combined layer height of Solid Infill is suggested not
more than 0.2mm.</source>
        <translation>此選項可合併重疊的填充以加快列印。
合併後填充變厚，而輪廓厚度維持不變。
建議實心填充合併後的層高
不超過 0.2mm。</translation>
    </message>
    <message>
        <source>This option allows to combine the overlapped infill to speed up printing.
After combined, infill will be thicker while the thickness of perimeter keeps
unchanged. And the combined layer height of Sparse Infill is suggested not
more than 0.36mm.</source>
        <translation>此選項可合併重疊的填充以加快列印。
合併後填充變厚，而輪廓厚度維持不變。
建議稀疏填充合併後的層高
不超過 0.36mm。</translation>
    </message>
    <message>
        <source>When printing area of an layer is smaller than the threshold area, Quovin 3D Slicer
will not do the combined infilling in this layer, to increase the printing time of
this layer and make sure filament has cooled down before printing next layer.</source>
        <translation>當某層的列印面積小於臨界面積時，Quovin 3D Slicer
不會在該層合併填充，以增加該層的列印時間，
確保列印下一層前線材已經冷卻。</translation>
    </message>
    <message>
        <source>At regular intervals layer, force several solid layers to make model more
solid. 0 means not activated.</source>
        <translation>每隔固定層數，強制列印數層實心層，使模型更加
堅固。0 表示不啟用。</translation>
    </message>
    <message>
        <source>The number of solid layers force added.</source>
        <translation>強制加入的實心層數。</translation>
    </message>
    <message>
        <source>Add adding infill layer control command, which is helpful for strengthening
intensity of materials partly according to the need of model design. Infill flowrate
control has specific setted flowrate from start layer to end layer.</source>
        <translation>加入填充層控制指令，有助於依模型設計的需要
局部加強材料強度。填充流量控制會在起始層到
結束層之間使用指定的流量。</translation>
    </message>
    <message>
        <source>Increase the infill density for model reinforcement when the area or width
is smaller than the set value.</source>
        <translation>當區域面積或寬度小於設定值時，提高填充密度
以補強模型。</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing linear supports.</source>
        <translation>列印線狀支撐的速度，以基準列印速度的百分比表示。</translation>
    </message>
    <message>
        <source>Determines the minimum horizontal space between model and supports,
which makes supports easier to be removed.</source>
        <translation>決定模型與支撐之間的最小水平間距，
使支撐更容易移除。</translation>
    </message>
    <message>
        <source>Determines the vertical space between model and supports, which makes
supports easier to be removed.</source>
        <translation>決定模型與支撐之間的垂直間距，
使支撐更容易移除。</translation>
    </message>
    <message>
        <source>Determines the vertical space between Raft and supports, which makes
supports easier to remove.</source>
        <translation>決定底座與支撐之間的垂直間距，
使支撐更容易移除。</translation>
    </message>
    <message>
        <source>Set path shape of linear support, polyline-shaped path is more beneficial for
support removal while grid-shaped path support structure is more stable.</source>
        <translation>設定線狀支撐的路徑形狀。折線路徑較容易移除支撐，
網格路徑的支撐結構則較穩定。</translation>
    </message>
    <message>
        <source>Set support path density, the larger path density makes more stable
support, but longer printing time and more filament consumption as well.</source>
        <translation>設定支撐路徑密度。路徑密度越大支撐越穩定，
但列印時間越長，線材消耗也越多。</translation>
    </message>
    <message>
        <source>Determines the space between adjacent support paths. Smaller space give finer
surface supported, but take more time to print and against to supports removing.</source>
        <translation>決定相鄰支撐路徑之間的間距。間距越小，被支撐的表面越精細，
但列印時間越長，支撐也越難移除。</translation>
    </message>
    <message>
        <source>The angle between support printing path and the first layer infill printing path.</source>
        <translation>支撐列印路徑與第一層填充列印路徑之間的夾角。</translation>
    </message>
    <message>
        <source>Setting higher thickness to get the more solid support, while lower thickness
result in easy-remove support.</source>
        <translation>厚度越大支撐越堅固，厚度越小
支撐越容易移除。</translation>
    </message>
    <message>
        <source>Solid top of linear supports will improve printing quality of interface between
model and supports, but makes supports harder to remove.</source>
        <translation>線狀支撐的頂部實心層可提高模型與支撐接觸面的列印品質，
但支撐較難移除。</translation>
    </message>
    <message>
        <source>Extend the supports horizontally to avoid the lack of supports at the edge of the model.</source>
        <translation>水平擴展支撐，避免模型邊緣缺少支撐。</translation>
    </message>
    <message>
        <source>Print ountline of line support region or not? Print outline to aviod the problem
of incomplete region with line support, otherwise it is better to strip support.</source>
        <translation>是否列印線狀支撐區域的輪廓？列印輪廓可避免
線狀支撐區域不完整的問題，不列印則支撐較容易剝除。</translation>
    </message>
    <message>
        <source>The addition of a support base plate helps stabilize support printing.</source>
        <translation>加入支撐底板有助於穩定列印支撐。</translation>
    </message>
    <message>
        <source>The greater the density of the bottom valve, the stronger and stronger it takes, the longer the printing time required.</source>
        <translation>底部密度越大，支撐越牢固，所需的列印時間也越長。</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing treelike support.</source>
        <translation>列印樹狀支撐的速度，以基準列印速度的百分比表示。</translation>
    </message>
    <message>
        <source>Number of paths superimposed for building treelike support shell.
More paths will generate a thicker skin.</source>
        <translation>構成樹狀支撐外殼的路徑疊加數。
路徑越多外皮越厚。</translation>
    </message>
    <message>
        <source>Auto setup Z Hop parameters. Lift the extruder or lower the platform
when the extruder is traveling, to avoid the tree support from being
knocked down by the extruder.</source>
        <translation>自動設定 Z 抬升參數。
噴頭空跑時抬升噴頭或降低平台，
避免樹狀支撐被噴頭撞倒。</translation>
    </message>
    <message>
        <source>Creates a raft below the model which can help with adhesion and tolerance for non-perfect build plates.</source>
        <translation>在模型下方建立底座，有助於提高附著力並適應不平整的列印平台。</translation>
    </message>
    <message>
        <source>Raft offset from the outline of the model&apos;s first layer.</source>
        <translation>底座相對於模型第一層輪廓的偏移量。</translation>
    </message>
    <message>
        <source>Determines the vertical space between model and raft, which makes raft easier to be removed.</source>
        <translation>決定模型與底座之間的垂直間距，使底座更容易移除。</translation>
    </message>
    <message>
        <source>Set the extrusion ratio for the first layer; the higher the extrusion ratio,
the better the first layer and the more difficult for the raft to be removed.</source>
        <translation>設定底座上方第一層的擠出比例。擠出比例越高，
第一層效果越好，但底座越難移除。</translation>
    </message>
    <message>
        <source>Limits the print speed of the first layer above raft to make models stick to raft better.</source>
        <translation>限制底座上方第一層的列印速度，使模型更能黏附在底座上。</translation>
    </message>
    <message>
        <source>Higher bottom layer height will improve adhesion for non-perfect build plates.
When build plate temperature is high, the thicker raft also has better insulation.</source>
        <translation>較高的底層層高可提高在不平整列印平台上的附著力。
列印平台溫度較高時，較厚的底座隔熱效果也更好。</translation>
    </message>
    <message>
        <source>Wider bottom path width makes it easier to paste raft to the build plate,
but the wider path requires the lower printing speed.</source>
        <translation>底層路徑越寬，底座越容易黏附在列印平台上，
但路徑越寬，列印速度就需要越低。</translation>
    </message>
    <message>
        <source>The higher filling density, the more stable the raft will paste to build
plate, the longer printing time.</source>
        <translation>填充密度越高，底座黏附在列印平台上越穩固，
列印時間也越長。</translation>
    </message>
    <message>
        <source>The higher layer height, the wider extrusion, the slower printing speed
should be chosen, or extruder will not be able to extrusion in time.</source>
        <translation>層高越高、擠出越寬，應選擇越慢的列印速度，
否則噴頭會來不及擠出。</translation>
    </message>
    <message>
        <source>The thickness of middle raft (transition layers).</source>
        <translation>中間底座（過渡層）的厚度。</translation>
    </message>
    <message>
        <source>The layers of middle raft (transition layers).</source>
        <translation>中間底座（過渡層）的層數。</translation>
    </message>
    <message>
        <source>The lower printing speed, the easier to paste transition layer on bottom layer,
the more printing time it will take.</source>
        <translation>列印速度越低，過渡層越容易黏附在底層上，
所需列印時間也越長。</translation>
    </message>
    <message>
        <source>The thickness of raft top solid layers.</source>
        <translation>底座頂部實心層的厚度。</translation>
    </message>
    <message>
        <source>The layers of top raft, when build plate temperature is higher than %1,
it is recommended to print more layers to improve the thermal insulation.</source>
        <translation>頂部底座的層數。列印平台溫度高於 %1 時，
建議多列印幾層以提高隔熱效果。</translation>
    </message>
    <message>
        <source>The lower speed, the better surface finish the top raft will have, the
longer printing time.</source>
        <translation>速度越低，頂部底座的表面越平滑，
列印時間也越長。</translation>
    </message>
    <message>
        <source>Print an extra extrusion path before model printing for stable extrusion later.</source>
        <translation>列印模型前先列印一條額外的擠出路徑，使之後的擠出更穩定。</translation>
    </message>
    <message>
        <source>Determines the spacing between pre-extrusion path and the outline of the model&apos;s first layer.</source>
        <translation>決定預擠出路徑與模型第一層輪廓之間的間距。</translation>
    </message>
    <message>
        <source>Determines the length of pre-extrusion path.</source>
        <translation>決定預擠出路徑的長度。</translation>
    </message>
    <message>
        <source>Speed at which the filament is pre-extruded.</source>
        <translation>預擠出線材的速度。</translation>
    </message>
    <message>
        <source>Creates a wall around the model to scrape oozing from the idle extruder.
It&apos;s suggested to enable in dual extrusion printing.</source>
        <translation>在模型周圍建立一圈牆，用於刮除閒置噴頭滲出的線材。
建議在雙噴頭列印時啟用。</translation>
    </message>
    <message>
        <source>Number of paths superimposed for building wall. More paths will
generate a higher strength wall but take more print time.</source>
        <translation>構成擦拭牆的路徑疊加數。路徑越多，
擦拭牆強度越高，但列印時間越長。</translation>
    </message>
    <message>
        <source>Determines the spacing between model and wall.</source>
        <translation>決定模型與擦拭牆之間的間距。</translation>
    </message>
    <message>
        <source>Speed at which the wall is printed.</source>
        <translation>列印擦拭牆的速度。</translation>
    </message>
    <message>
        <source>Expand the outline of model&apos;s bottom layers to a Brim which helps
anchor the edges of the model to the plate to avoid warping.</source>
        <translation>將模型底層輪廓向外擴展為邊緣，
幫助模型邊角固定在平台上，避免翹曲。</translation>
    </message>
    <message>
        <source>The contact area between the model and the build plate. If the data
lower than this value, birm will be added automatically.</source>
        <translation>模型與列印平台之間的接觸面積。若接觸面積
小於此值，將自動加入邊緣。</translation>
    </message>
    <message>
        <source>The width of Brim, the wider brim is, the more stable it will be
the longer it will take.</source>
        <translation>邊緣的寬度。邊緣越寬越穩固，
但所需時間越長。</translation>
    </message>
    <message>
        <source>A smaller gap can improve the connection strength while
a larger gap will make disassembling easier.</source>
        <translation>間隙越小連接強度越高，
間隙越大越容易拆除。</translation>
    </message>
    <message>
        <source>The more layer of Brim the better anchoring the edges of the model,
the harder to remove.</source>
        <translation>邊緣層數越多，模型邊角固定得越牢，
但越難移除。</translation>
    </message>
    <message>
        <source>Speed at which the Brim is printed.</source>
        <translation>列印邊緣的速度。</translation>
    </message>
    <message>
        <source>The width of extrusion path. The default value is 0.4mm which equals the diameter of nozzle.</source>
        <translation>擠出路徑的寬度。預設值為 0.4mm，等於噴嘴直徑。</translation>
    </message>
    <message>
        <source>Determines the extrusion path resolution when model is over-detailed. The bigger the value is,
the lower path coordinate resolution is. However, the extrusion precision will be higher.</source>
        <translation>決定模型細節過多時擠出路徑的解析度。值越大，
路徑座標解析度越低，但擠出精度越高。</translation>
    </message>
    <message>
        <source>Extrusion multiplier for all extrusion movements.</source>
        <translation>所有擠出動作的擠出倍率。</translation>
    </message>
    <message>
        <source>Extrusion multiplier for the first layer extrusion movement.</source>
        <translation>第一層擠出動作的擠出倍率。</translation>
    </message>
    <message>
        <source>Go over the top surface one additional time, but this time extruding very
little material. This is meant to melt the plastic on top further, creating a
smoother surface. The pressure is the nozzle chamber is kept high so that
the creases in the surface are filled with material.</source>
        <translation>再次經過頂部表面，但這次只擠出極少量
材料，使頂部的塑料進一步熔化，形成
更平滑的表面。噴嘴腔內維持較高壓力，
使表面的皺褶被材料填滿。</translation>
    </message>
    <message>
        <source>Randomly jitter while printing the outer wall, so that the surface has a
rough and fuzzy look.</source>
        <translation>列印外壁時隨機抖動，使表面
呈現粗糙的絨毛質感。</translation>
    </message>
    <message>
        <source>Jitter only the parts&apos; outlines ans not the parts&apos; holes.</source>
        <translation>只抖動零件的外輪廓，不抖動零件的孔洞。</translation>
    </message>
    <message>
        <source>The width within which to jitter, It&apos;s advised to keep this below the outer
wall width, since the inner walls are unaltered.</source>
        <translation>抖動的寬度範圍。由於內壁不變，建議
將此值保持在外壁寬度以下。</translation>
    </message>
    <message>
        <source>The average distance between the random points introduced on each line segment.
Note that the original points of the polygon are discarded, so a high smoothness
results in a reduction of the resolution, This value must be higher than half the Fuzzy
Skin Thickness.</source>
        <translation>每條線段上加入的隨機點之間的平均距離。
請注意多邊形的原始點會被捨棄，因此平滑度越高
解析度越低。此值必須大於絨毛表面
厚度的一半。</translation>
    </message>
    <message>
        <source>This parameter refers to the nozzle&apos;s ability to extrude material in a given time.
Different materials have different parameters, and higher extrusion rates
allow for higher printing speeds.</source>
        <translation>此參數表示噴嘴在單位時間內擠出材料的能力。
不同材料的參數不同，擠出速率越高，
可用的列印速度越高。</translation>
    </message>
    <message>
        <source>Set up the time to turn on the cooling fan.</source>
        <translation>設定冷卻風扇開啟的時機。</translation>
    </message>
    <message>
        <source>You can set different fan speed based on the different layer structure. Setting
air flow according to different model structure, improving cooling quality.</source>
        <translation>可依不同的層結構設定不同的風扇轉速。
依模型結構設定風量，提高冷卻效果。</translation>
    </message>
    <message>
        <source>Set the status of cooling fan on the printer backboard.</source>
        <translation>設定印表機背板上冷卻風扇的狀態。</translation>
    </message>
    <message>
        <source>When the print area of one layer is less than the area threshold, printer will
slow down to ensure enough time for filament cooling.</source>
        <translation>當某層的列印面積小於面積臨界值時，印表機會
減速，以確保線材有足夠的冷卻時間。</translation>
    </message>
    <message>
        <source>When the print area of one layer is less than the area threshold, printer will
delay printing to ensure enough time for filament cooling. Printer doesn&apos;t
delay printing for filament cooling if the Delay Area Threshold is 0.</source>
        <translation>當某層的列印面積小於面積臨界值時，印表機會
延遲列印，以確保線材有足夠的冷卻時間。
延遲面積臨界值為 0 時，不會為冷卻線材而延遲。</translation>
    </message>
    <message>
        <source>The maximum delay time for filament cooling.</source>
        <translation>為冷卻線材而延遲的最長時間。</translation>
    </message>
    <message>
        <source>Compensation model %1 axis size, set positive to enlarge height
and set negative to reduce height.</source>
        <translation>補償模型 %1 軸尺寸，設為正值放大高度，
設為負值縮小高度。</translation>
    </message>
    <message>
        <source>Adjust extrusion paths to compensate printing error.</source>
        <translation>調整擠出路徑以補償列印誤差。</translation>
    </message>
    <message>
        <source>Adjust the model&apos;s outer diameter, set positive to enlarge dimension
and set negative to shrink dimension.</source>
        <translation>調整模型的外徑，設為正值加大尺寸，
設為負值縮小尺寸。</translation>
    </message>
    <message>
        <source>Adjust the model&apos;s inner diameter, set positive to enlarge dimension
and set negative to shrink dimension.</source>
        <translation>調整模型的內徑，設為正值加大尺寸，
設為負值縮小尺寸。</translation>
    </message>
    <message>
        <source>Speed at which the Wiping Tower is printed.</source>
        <translation>列印擦拭塔的速度。</translation>
    </message>
    <message>
        <source>Using the bottom up branch of Post to support model, it&apos;s suited to
support the irregular surface, less filament consumption.</source>
        <translation>使用由下而上分枝的支柱支撐模型，適合
支撐不規則表面，線材消耗較少。</translation>
    </message>
    <message>
        <source>Using pillar to identify the support area, those area will generate
linear supports after slice done, it&apos;s suited to support flat surface
with large area, more filament consumption.</source>
        <translation>使用柱體標示支撐區域，切片完成後這些區域
會產生線狀支撐，適合支撐大面積的平面，
線材消耗較多。</translation>
    </message>
    <message>
        <source>The parameters used to judge whether the model surface need to generate
the supports. The higher the value, the less the supports.</source>
        <translation>用於判斷模型表面是否需要產生支撐的參數。
值越大，支撐越少。</translation>
    </message>
    <message>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation>支撐柱的直徑。直徑越大
支撐越牢固，但越難移除。</translation>
    </message>
    <message>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation>底部支柱的直徑。底部直徑越大，支撐越容易
黏附在列印平台上，但越難移除。</translation>
    </message>
    <message>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation>支撐底部加粗部分的高度。底部越高，
支撐底部越牢固，但越難移除。</translation>
    </message>
    <message>
        <source>Used to identify the widen of the support area of the pillar, the smaller
size of pillar the finer the area identification, the longer the time automatic
 support and slice, and against to manually add or delete.</source>
        <translation>用於標示柱體支撐區域的寬度。柱體尺寸越小，
區域標示越精細，自動支撐和切片的時間越長，
 也越不利於手動加入或刪除。</translation>
    </message>
    <message>
        <source>Only create the supports contact with the build plate.</source>
        <translation>只產生與列印平台接觸的支撐。</translation>
    </message>
    <message>
        <source>After finished cutting,the new model will be in their original position,
won&apos;t be shifted automatically anymore.</source>
        <translation>切割完成後，新模型會保持在原來的位置，
不再自動移動。</translation>
    </message>
    <message>
        <source>Optimized effect of tool path and shorten the span of tool path to
improve the effect of floating printing.</source>
        <translation>最佳化列印路徑並縮短路徑跨距，
以改善懸空部分的列印效果。</translation>
    </message>
    <message>
        <source>When the floating area is less than the specified threshold area,
bridge function is not available.</source>
        <translation>當懸空面積小於指定的臨界面積時，
不使用橋接功能。</translation>
    </message>
    <message>
        <source>The ratio of the bridge print speed to the reference speed.</source>
        <translation>橋接列印速度與參考速度的比例。</translation>
    </message>
    <message>
        <source>Lift the extruder or lower the platform when traveling to avoid
the extruder from bumping into the model.</source>
        <translation>空跑時抬升噴頭或降低平台，
避免噴頭撞到模型。</translation>
    </message>
    <message>
        <source>The height at which the extruder is lifted or the platform is
lowered when the extruder is traveling.</source>
        <translation>噴頭空跑時噴頭抬升或平台
下降的高度。</translation>
    </message>
    <message>
        <source>When the traveling distance is less than the specified value,
the Z Hop is not performed.</source>
        <translation>當空跑距離小於指定值時，
不執行 Z 抬升。</translation>
    </message>
    <message>
        <source>Print one model completely and then print the next one. It can reduce the stringing
caused by the nozzle moving back and forth between models.</source>
        <translation>完整列印一個模型後再列印下一個，可以減少
噴嘴在模型之間來回移動造成的牽絲。</translation>
    </message>
    <message>
        <source>Maximum distance from the nozzle center to the extruder border. 
In order to avoid the collision between the extruder and models, 
model spacing must be greater than this distance. If raft or brim
is enabled, the model spacing needs to be additionally increased 
by the maximum width of raft or brim.</source>
        <translation>從噴嘴中心到噴頭邊緣的最大距離。 
為避免噴頭與模型碰撞， 
模型間距必須大於此距離。若啟用了底座或邊緣，
模型間距還需要再加上 
底座或邊緣的最大寬度。</translation>
    </message>
    <message>
        <source>The minimum distance from the bottom of the nozzle to the Y-axis screw. 
In order to avoid the collision between the gantry and models, only one
model is allowed to exceed this height.</source>
        <translation>從噴嘴底部到 Y 軸螺桿的最小距離。 
為避免龍門與模型碰撞，只允許一個
模型超過此高度。</translation>
    </message>
    <message>
        <source>Model File</source>
        <translation>模型檔案</translation>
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
