<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Step up</source>
        <translation>增大(&amp;S)</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>减小(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>全选(&amp;S)</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>色调(&amp;E)：</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>饱和度(&amp;S)：</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>亮度(&amp;V)：</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>红色(&amp;R)：</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>绿色(&amp;G)：</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>蓝色(&amp;U)：</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>Alpha 通道(&amp;L)：</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>基本颜色(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>自定义颜色(&amp;C)</translation>
    </message>
    <message>
        <source>Cursor at %1, %2, color: %3
Press ESC to cancel</source>
        <translation>光标位于 %1, %2，颜色：%3
按 Esc 键取消</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>添加到自定义颜色(&amp;A)</translation>
    </message>
    <message>
        <source>Pick Screen Color</source>
        <translation>拾取屏幕颜色</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>What&apos;s This?</source>
        <translation>这是什么？</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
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
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 已存在。
是否替换？</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
找不到文件。
请检查文件名是否正确。</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>我的电脑</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>重命名(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>显示隐藏文件(&amp;H)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>上级目录</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>列表视图</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>详细视图</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>文件类型：</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>目录：</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
找不到目录。
请检查目录名是否正确。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>“%1”受写保护。
是否仍要删除？</translation>
    </message>
    <message>
        <source>Are sure you want to delete &apos;%1&apos;?</source>
        <translation>确定要删除“%1”吗？</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>无法删除目录。</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>最近访问的位置</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>查找目录</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>显示 </translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>新建文件夹(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>选择(&amp;C)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>文件名(&amp;N)：</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>查找范围：</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>创建新文件夹</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>所有文件 (*.*)</translation>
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
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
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
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>count</name>
    <message>
        <source>Layers</source>
        <translation>层数</translation>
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
        <translation>关于 Quovin 3D Slicer</translation>
    </message>
    <message>
        <source>Quovin 3D Slicer</source>
        <translation>Quovin 3D Slicer</translation>
    </message>
    <message>
        <source>Connect All</source>
        <translation>全部连接</translation>
    </message>
    <message>
        <source>Connect Machine</source>
        <translation>连接打印机</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>检查更新</translation>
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
        <translation>错误</translation>
    </message>
    <message>
        <source>Weight Estimation</source>
        <translation>重量估算</translation>
    </message>
    <message>
        <source>Convert image to stl</source>
        <translation>图片转 STL</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Machine Information</source>
        <translation>打印机信息</translation>
    </message>
    <message>
        <source>Model Gallery</source>
        <translation>模型库</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Multi-Machine Control</source>
        <translation>多机控制</translation>
    </message>
    <message>
        <source>On Board Preferences</source>
        <translation>打印机本机设置</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Reset Motherboard Completely</source>
        <translation>彻底重置主板</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Save New Profile</source>
        <translation>保存新配置</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Select a file for loading</source>
        <translation>选择要加载的文件</translation>
    </message>
    <message>
        <source>Select type of Machine</source>
        <translation>选择机型</translation>
    </message>
    <message>
        <source>Select a path for saving file</source>
        <translation>选择保存路径</translation>
    </message>
    <message>
        <source>Select Current Connection</source>
        <translation>选择当前连接</translation>
    </message>
    <message>
        <source>Slice Information</source>
        <translation>切片信息</translation>
    </message>
    <message>
        <source>Supports Options</source>
        <translation>支撑选项</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>反馈</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>更新固件</translation>
    </message>
    <message>
        <source>Set View</source>
        <translation>设置视图</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新建项目</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>保存项目</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>加载文件...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>示例</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>最近的文件</translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation>清除最近的文件</translation>
    </message>
    <message>
        <source>Clear recent connections</source>
        <translation>清除最近的连接</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Empty Undo-Stack</source>
        <translation>清空撤销记录</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation>全部自动排列</translation>
    </message>
    <message>
        <source>Align Models</source>
        <translation>对齐模型</translation>
    </message>
    <message>
        <source>Mirror Models</source>
        <translation>镜像模型</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>X 镜像</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Y 镜像</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>Z 镜像</translation>
    </message>
    <message>
        <source>Repair Models</source>
        <translation>修复模型</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>支撑</translation>
    </message>
    <message>
        <source>Wiping Tower</source>
        <translation>擦料塔</translation>
    </message>
    <message>
        <source>Disconnect All Connection</source>
        <translation>断开所有连接</translation>
    </message>
    <message>
        <source>Recent Connections</source>
        <translation>最近的连接</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Machine Type</source>
        <translation>机型</translation>
    </message>
    <message>
        <source>Nozzle Size</source>
        <translation>喷嘴直径</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>透视</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>正交</translation>
    </message>
    <message>
        <source>Home View</source>
        <translation>默认视图</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>俯视图</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>仰视图</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>左视图</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>右视图</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>前视图</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>后视图</translation>
    </message>
    <message>
        <source>Show Model Outline</source>
        <translation>显示模型轮廓</translation>
    </message>
    <message>
        <source>Show Model Slice Outline</source>
        <translation>显示模型切片轮廓</translation>
    </message>
    <message>
        <source>Show Steep Overhang</source>
        <translation>显示陡峭悬垂</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>启用/禁用</translation>
    </message>
    <message>
        <source>Set Overhang Threshold</source>
        <translation>设置悬垂阈值</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>帮助内容</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <source>Model Sharing</source>
        <translation>模型分享</translation>
    </message>
    <message>
        <source>&amp;Homing</source>
        <translation>归零(&amp;H)</translation>
    </message>
    <message>
        <source>Homing All</source>
        <translation>全部归零</translation>
    </message>
    <message>
        <source>Homing X</source>
        <translation>X 轴归零</translation>
    </message>
    <message>
        <source>Homing Y</source>
        <translation>Y 轴归零</translation>
    </message>
    <message>
        <source>Homing Z</source>
        <translation>Z 轴归零</translation>
    </message>
    <message>
        <source>Center Selected Models</source>
        <translation>居中所选模型</translation>
    </message>
    <message>
        <source>Delete Selected Models</source>
        <translation>删除所选模型</translation>
    </message>
    <message>
        <source>Copy Selected Models</source>
        <translation>复制所选模型</translation>
    </message>
    <message>
        <source>Select All Models</source>
        <translation>选择所有模型</translation>
    </message>
    <message>
        <source>Choose Right Extruder To Print</source>
        <translation>使用右喷头打印</translation>
    </message>
    <message>
        <source>Choose Left Extruder To Print</source>
        <translation>使用左喷头打印</translation>
    </message>
    <message>
        <source>Clear Platform</source>
        <translation>清空平台</translation>
    </message>
    <message>
        <source>Binding Models</source>
        <translation>绑定模型</translation>
    </message>
    <message>
        <source>Unbinding Models</source>
        <translation>解除绑定</translation>
    </message>
    <message>
        <source>Split Model</source>
        <translation>拆分模型</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>On Platform</source>
        <translation>放到平台</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>居中</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Start Cut</source>
        <translation>开始切割</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Send GCode</source>
        <translation>发送 G-code</translation>
    </message>
    <message>
        <source>Auto Supports</source>
        <translation>自动支撑</translation>
    </message>
    <message>
        <source>Clear Supports</source>
        <translation>清除支撑</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Center X</source>
        <translation>X 居中</translation>
    </message>
    <message>
        <source>Center Y</source>
        <translation>Y 居中</translation>
    </message>
    <message>
        <source>Center Z</source>
        <translation>Z 居中</translation>
    </message>
    <message>
        <source>Make current position zero</source>
        <translation>将当前位置设为零点</translation>
    </message>
    <message>
        <source>LED Color</source>
        <translation>LED 颜色</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Turn on LED</source>
        <translation>打开 LED</translation>
    </message>
    <message>
        <source>Turn off LED</source>
        <translation>关闭 LED</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>修复模型</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>删除模型</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Add Brim</source>
        <translation>添加裙边</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>保存配置</translation>
    </message>
    <message>
        <source>Add Raft</source>
        <translation>添加筏层</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>断开连接</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>重新扫描</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>跳过此版本</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Start Slicing</source>
        <translation>开始切片</translation>
    </message>
    <message>
        <source>Stop Slicing</source>
        <translation>停止切片</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>普通模式</translation>
    </message>
    <message>
        <source>Duplicate Mode</source>
        <translation>复制模式</translation>
    </message>
    <message>
        <source>Mirror Mode</source>
        <translation>镜像模式</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>英寸</translation>
    </message>
    <message>
        <source>Keep parts in place</source>
        <translation>保持零件原位</translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation>预计打印时间</translation>
    </message>
    <message>
        <source>Estimated Material</source>
        <translation>预计耗材用量</translation>
    </message>
    <message>
        <source>Estimated Material Right</source>
        <translation>预计耗材用量（右）</translation>
    </message>
    <message>
        <source>Estimated Material Left</source>
        <translation>预计耗材用量（左）</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>米</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>忙碌</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>预热中</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>打印中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>归零中</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Converting image to stl...</source>
        <translation>正在将图片转换为 STL...</translation>
    </message>
    <message>
        <source>Cutting model...</source>
        <translation>正在切割模型...</translation>
    </message>
    <message>
        <source>Generating support structures...</source>
        <translation>正在生成支撑结构...</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>正在加载文件</translation>
    </message>
    <message>
        <source>Clearing motherboard...</source>
        <translation>正在清除主板...</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>正在保存文件</translation>
    </message>
    <message>
        <source>Streaming printing file...</source>
        <translation>正在传输打印文件...</translation>
    </message>
    <message>
        <source>Sending firmware...</source>
        <translation>正在发送固件...</translation>
    </message>
    <message>
        <source>Slicing model...</source>
        <translation>正在切片...</translation>
    </message>
    <message>
        <source>Repairing model...</source>
        <translation>正在修复模型...</translation>
    </message>
    <message>
        <source>Split model...</source>
        <translation>正在拆分模型...</translation>
    </message>
    <message>
        <source>Select Serial</source>
        <translation>选择串口</translation>
    </message>
    <message>
        <source>IP Address (port)</source>
        <translation>IP 地址（端口）</translation>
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
        <translation>连接失败</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Automatic Scan</source>
        <translation>自动扫描</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Machine Detail</source>
        <translation>打印机详情</translation>
    </message>
    <message>
        <source>Please wait for get file list.</source>
        <translation>正在获取文件列表，请稍候。</translation>
    </message>
    <message>
        <source>File not obtained.</source>
        <translation>未获取到文件。</translation>
    </message>
    <message>
        <source>No machine connected,please connect first!</source>
        <translation>未连接打印机，请先连接！</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>移动到</translation>
    </message>
    <message>
        <source>Move To Top</source>
        <translation>移到顶部</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>删除分组</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>重命名分组</translation>
    </message>
    <message>
        <source>Rename Machine</source>
        <translation>重命名打印机</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>新建分组</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>分组名称</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>已跳过</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>材料类型</translation>
    </message>
    <message>
        <source>Material Right</source>
        <translation>右侧材料</translation>
    </message>
    <message>
        <source>Material Left</source>
        <translation>左侧材料</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>喷头</translation>
    </message>
    <message>
        <source>Right Extruder</source>
        <translation>右喷头</translation>
    </message>
    <message>
        <source>Left Extruder</source>
        <translation>左喷头</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>筏层</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>擦料墙</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>裙边</translation>
    </message>
    <message>
        <source>Slice</source>
        <translation>切片</translation>
    </message>
    <message>
        <source>Slice Profile</source>
        <translation>切片配置</translation>
    </message>
    <message>
        <source>Layer Height Mode</source>
        <translation>层高模式</translation>
    </message>
    <message>
        <source>Fixed Layer Height</source>
        <translation>固定层高</translation>
    </message>
    <message>
        <source>Variable Layer Height</source>
        <translation>可变层高</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>层高</translation>
    </message>
    <message>
        <source>First Layer Height</source>
        <translation>首层层高</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>外壳</translation>
    </message>
    <message>
        <source>Perimeter Shells</source>
        <translation>外壳层数</translation>
    </message>
    <message>
        <source>Top Solid Layers</source>
        <translation>顶部实心层数</translation>
    </message>
    <message>
        <source>Bottom Solid Layers</source>
        <translation>底部实心层数</translation>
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
        <translation>填充图案</translation>
    </message>
    <message>
        <source>Combine Infill</source>
        <translation>合并填充</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>六边形</translation>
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
        <translation>支撑上方外壳最大速度</translation>
    </message>
    <message>
        <source>Maximum infill speed above the support</source>
        <translation>支撑上方填充最大速度</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>打印速度</translation>
    </message>
    <message>
        <source>Travel Speed</source>
        <translation>空驶速度</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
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
        <translation>自动匹配</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>始终开启</translation>
    </message>
    <message>
        <source>Always Off</source>
        <translation>始终关闭</translation>
    </message>
    <message>
        <source>ON (when first layer printed)</source>
        <translation>开启（首层打印完成后）</translation>
    </message>
    <message>
        <source>ON (while printing raft top)</source>
        <translation>开启（打印筏层顶部时）</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Extruder Temperature</source>
        <translation>喷头温度</translation>
    </message>
    <message>
        <source>Right Extruder Temperature</source>
        <translation>右喷头温度</translation>
    </message>
    <message>
        <source>Left Extruder Temperature</source>
        <translation>左喷头温度</translation>
    </message>
    <message>
        <source>Platform Temperature</source>
        <translation>平台温度</translation>
    </message>
    <message>
        <source>Chamber Temperature</source>
        <translation>腔体温度</translation>
    </message>
    <message>
        <source>Chamber Preheat Time</source>
        <translation>腔体预热时间</translation>
    </message>
    <message>
        <source>Temperature Control List</source>
        <translation>温度控制列表</translation>
    </message>
    <message>
        <source>Control Module</source>
        <translation>控制模块</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>腔体</translation>
    </message>
    <message>
        <source>Start Layer</source>
        <translation>起始层</translation>
    </message>
    <message>
        <source>End Layer</source>
        <translation>结束层</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>层</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>百分比</translation>
    </message>
    <message>
        <source>Slow Down First Few Layers</source>
        <translation>前几层减速</translation>
    </message>
    <message>
        <source>First Few Layers Max Speed</source>
        <translation>前几层最大速度</translation>
    </message>
    <message>
        <source>Slow Down For Overhangs</source>
        <translation>悬垂减速</translation>
    </message>
    <message>
        <source>Enable &quot;Slow Down For Overhangs&quot;</source>
        <translation>启用“悬垂减速”</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;75%</source>
        <translation>悬垂 &gt;75% 时最大速度</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;50%</source>
        <translation>悬垂 &gt;50% 时最大速度</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;25%</source>
        <translation>悬垂 &gt;25% 时最大速度</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;10%</source>
        <translation>悬垂 &gt;10% 时最大速度</translation>
    </message>
    <message>
        <source>Maximum Speed When Enable Overhang Infill</source>
        <translation>启用悬垂填充时最大速度</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>加速度</translation>
    </message>
    <message>
        <source>Default Acceleration</source>
        <translation>默认加速度</translation>
    </message>
    <message>
        <source>Exterior Shell Acceleration</source>
        <translation>外壁加速度</translation>
    </message>
    <message>
        <source>Interior Shell Acceleration</source>
        <translation>内壁加速度</translation>
    </message>
    <message>
        <source>Solid Infill Acceleration</source>
        <translation>实心填充加速度</translation>
    </message>
    <message>
        <source>Sparse Infill Acceleration</source>
        <translation>稀疏填充加速度</translation>
    </message>
    <message>
        <source>Travel Acceleration</source>
        <translation>空驶加速度</translation>
    </message>
    <message>
        <source>Retract Speed</source>
        <translation>回抽速度</translation>
    </message>
    <message>
        <source>Right Retract Speed</source>
        <translation>右喷头回抽速度</translation>
    </message>
    <message>
        <source>Left Retract Speed</source>
        <translation>左喷头回抽速度</translation>
    </message>
    <message>
        <source>Extrude Speed</source>
        <translation>回填速度</translation>
    </message>
    <message>
        <source>Right Extrude Speed</source>
        <translation>右喷头回填速度</translation>
    </message>
    <message>
        <source>Left Extrude Speed</source>
        <translation>左喷头回填速度</translation>
    </message>
    <message>
        <source>Extra Restart Length</source>
        <translation>回填额外长度</translation>
    </message>
    <message>
        <source>Right Extra Restart Length</source>
        <translation>右喷头回填额外长度</translation>
    </message>
    <message>
        <source>Left Extra Restart Length</source>
        <translation>左喷头回填额外长度</translation>
    </message>
    <message>
        <source>Retraction While Switch Extruder</source>
        <translation>切换喷头时回抽</translation>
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
        <translation>小面积填充加强</translation>
    </message>
    <message>
        <source>Enable Small Area Filling Reinforcement</source>
        <translation>启用小面积填充加强</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Threshold</source>
        <translation>小面积填充加强阈值</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Width</source>
        <translation>小面积填充加强宽度</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Density</source>
        <translation>小面积填充加强密度</translation>
    </message>
    <message>
        <source>Angle Between Model</source>
        <translation>与模型的夹角</translation>
    </message>
    <message>
        <source>Cooling Fan Control</source>
        <translation>冷却风扇控制</translation>
    </message>
    <message>
        <source>Right Cooling Fan Control</source>
        <translation>右冷却风扇控制</translation>
    </message>
    <message>
        <source>Left Cooling Fan Control</source>
        <translation>左冷却风扇控制</translation>
    </message>
    <message>
        <source>Cooling Fan Default Speed</source>
        <translation>冷却风扇默认转速</translation>
    </message>
    <message>
        <source>Right Cooling Fan Default Speed</source>
        <translation>右冷却风扇默认转速</translation>
    </message>
    <message>
        <source>Left Cooling Fan Default Speed</source>
        <translation>左冷却风扇默认转速</translation>
    </message>
    <message>
        <source>Cooling Fan Control List</source>
        <translation>冷却风扇控制列表</translation>
    </message>
    <message>
        <source>Right Cooling Fan Control List</source>
        <translation>右冷却风扇控制列表</translation>
    </message>
    <message>
        <source>Left Cooling Fan Control List</source>
        <translation>左冷却风扇控制列表</translation>
    </message>
    <message>
        <source>Back Fan Speed</source>
        <translation>后风扇转速</translation>
    </message>
    <message>
        <source>Fan For Model Cooling</source>
        <translation>模型冷却风扇</translation>
    </message>
    <message>
        <source>Speed of Model Cooling Fan</source>
        <translation>模型冷却风扇转速</translation>
    </message>
    <message>
        <source>Model Cooling Auxiliary Fan Control List</source>
        <translation>模型辅助冷却风扇控制列表</translation>
    </message>
    <message>
        <source>Cool Down Inactive Extruder</source>
        <translation>冷却闲置喷头</translation>
    </message>
    <message>
        <source>Heat up Ahead of Time</source>
        <translation>提前加热时间</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Ironing</source>
        <translation>熨烫</translation>
    </message>
    <message>
        <source>Enable Ironing</source>
        <translation>启用熨烫</translation>
    </message>
    <message>
        <source>Fuzzy Skin</source>
        <translation>绒毛表面</translation>
    </message>
    <message>
        <source>Enable Fuzzy Skin</source>
        <translation>启用绒毛表面</translation>
    </message>
    <message>
        <source>Fuzzy Skin Outside Only</source>
        <translation>仅外侧绒毛表面</translation>
    </message>
    <message>
        <source>Fuzzy Skin Thickness</source>
        <translation>绒毛表面厚度</translation>
    </message>
    <message>
        <source>Fuzzy Skin Point Dist</source>
        <translation>绒毛表面点间距</translation>
    </message>
    <message>
        <source>Linear Advance</source>
        <translation>线性推进</translation>
    </message>
    <message>
        <source>K Factor</source>
        <translation>K 值</translation>
    </message>
    <message>
        <source>Right Extruder K Factor</source>
        <translation>右喷头 K 值</translation>
    </message>
    <message>
        <source>Left Extruder K Factor</source>
        <translation>左喷头 K 值</translation>
    </message>
    <message>
        <source>Maximum Flow Rate</source>
        <translation>最大流量</translation>
    </message>
    <message>
        <source>Material Shrinkage Compensation</source>
        <translation>材料收缩补偿</translation>
    </message>
    <message>
        <source>X Compensation</source>
        <translation>X 补偿</translation>
    </message>
    <message>
        <source>Y Compensation</source>
        <translation>Y 补偿</translation>
    </message>
    <message>
        <source>Z Compensation</source>
        <translation>Z 补偿</translation>
    </message>
    <message>
        <source>Z Offset</source>
        <translation>Z 偏移</translation>
    </message>
    <message>
        <source>Pause At Layers</source>
        <translation>在指定层暂停</translation>
    </message>
    <message>
        <source>Pause Layers</source>
        <translation>暂停层</translation>
    </message>
    <message>
        <source>Save As New</source>
        <translation>另存为新配置</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>配置名称</translation>
    </message>
    <message>
        <source>Material Name</source>
        <translation>材料名称</translation>
    </message>
    <message>
        <source>Material Density</source>
        <translation>材料密度</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Base Print Speed</source>
        <translation>基础打印速度</translation>
    </message>
    <message>
        <source>Minimum Speed</source>
        <translation>最低速度</translation>
    </message>
    <message>
        <source>First Layer Maximum Speed</source>
        <translation>首层最大速度</translation>
    </message>
    <message>
        <source>First Layer Maximum Travel Speed</source>
        <translation>首层最大空驶速度</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>回抽</translation>
    </message>
    <message>
        <source>Retraction Length</source>
        <translation>回抽长度</translation>
    </message>
    <message>
        <source>Right Extruder Length</source>
        <translation>右喷头长度</translation>
    </message>
    <message>
        <source>Right Extruder Speed</source>
        <translation>右喷头速度</translation>
    </message>
    <message>
        <source>Left Extruder Length</source>
        <translation>左喷头长度</translation>
    </message>
    <message>
        <source>Left Extruder Speed</source>
        <translation>左喷头速度</translation>
    </message>
    <message>
        <source>Only Retract When Crossing Outline</source>
        <translation>仅在跨越轮廓时回抽</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>轮廓</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>厚度</translation>
    </message>
    <message>
        <source>Shell Count</source>
        <translation>外壳层数</translation>
    </message>
    <message>
        <source>Start Points</source>
        <translation>起始点</translation>
    </message>
    <message>
        <source>closest to specific location</source>
        <translation>最靠近指定位置</translation>
    </message>
    <message>
        <source>inner recess point</source>
        <translation>内凹点</translation>
    </message>
    <message>
        <source>use random start points</source>
        <translation>使用随机起始点</translation>
    </message>
    <message>
        <source>Start Point Acceleration</source>
        <translation>起始点加速</translation>
    </message>
    <message>
        <source>Enable Start Point Acceleration</source>
        <translation>启用起始点加速</translation>
    </message>
    <message>
        <source>Start Point Acceleration Distance</source>
        <translation>起始点加速距离</translation>
    </message>
    <message>
        <source>Right Extruder X</source>
        <translation>右喷头 X</translation>
    </message>
    <message>
        <source>Right Extruder Y</source>
        <translation>右喷头 Y</translation>
    </message>
    <message>
        <source>Left Extruder X</source>
        <translation>左喷头 X</translation>
    </message>
    <message>
        <source>Left Extruder Y</source>
        <translation>左喷头 Y</translation>
    </message>
    <message>
        <source>Permit optimize start points</source>
        <translation>允许优化起始点</translation>
    </message>
    <message>
        <source>Exterior Speed</source>
        <translation>外壁速度</translation>
    </message>
    <message>
        <source>Exterior Maximum Speed</source>
        <translation>外壁最大速度</translation>
    </message>
    <message>
        <source>Visible Interior Speed</source>
        <translation>可见内壁速度</translation>
    </message>
    <message>
        <source>Visible Interior Max Speed</source>
        <translation>可见内壁最大速度</translation>
    </message>
    <message>
        <source>Invisible Interior Speed</source>
        <translation>不可见内壁速度</translation>
    </message>
    <message>
        <source>Invisible Interior Max Speed</source>
        <translation>不可见内壁最大速度</translation>
    </message>
    <message>
        <source>Shell Print Order</source>
        <translation>外壳打印顺序</translation>
    </message>
    <message>
        <source>from inner to outer</source>
        <translation>由内向外</translation>
    </message>
    <message>
        <source>from outer to inner</source>
        <translation>由外向内</translation>
    </message>
    <message>
        <source>anti-overrush deceleration</source>
        <translation>防过冲减速</translation>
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
        <translation>轮廓重叠</translation>
    </message>
    <message>
        <source>Vase Mode</source>
        <translation>花瓶模式</translation>
    </message>
    <message>
        <source>Solid Speed</source>
        <translation>实心填充速度</translation>
    </message>
    <message>
        <source>First Top Solid Layer Speed</source>
        <translation>首个顶部实心层速度</translation>
    </message>
    <message>
        <source>Sparse Speed</source>
        <translation>稀疏填充速度</translation>
    </message>
    <message>
        <source>Maximum Solid Combine</source>
        <translation>实心填充最大合并</translation>
    </message>
    <message>
        <source>Maximum Sparse Combine</source>
        <translation>稀疏填充最大合并</translation>
    </message>
    <message>
        <source>Combine Area Threshold</source>
        <translation>合并面积阈值</translation>
    </message>
    <message>
        <source>Strength Infill</source>
        <translation>加强填充</translation>
    </message>
    <message>
        <source>Interval Layers</source>
        <translation>间隔层数</translation>
    </message>
    <message>
        <source>Solid Layers</source>
        <translation>实心层数</translation>
    </message>
    <message>
        <source>Select Extruder</source>
        <translation>选择喷头</translation>
    </message>
    <message>
        <source>Space to Model (X/Y)</source>
        <translation>与模型间距（X/Y）</translation>
    </message>
    <message>
        <source>Auto Setup Z Hop</source>
        <translation>自动设置 Z 抬升</translation>
    </message>
    <message>
        <source>Space to Model (Z)</source>
        <translation>与模型间距（Z）</translation>
    </message>
    <message>
        <source>Above Raft Extrusion Ratio</source>
        <translation>筏层上方挤出比例</translation>
    </message>
    <message>
        <source>Above Raft Maximum Speed</source>
        <translation>筏层上方最大速度</translation>
    </message>
    <message>
        <source>Space to Raft (Z)</source>
        <translation>与筏层间距（Z）</translation>
    </message>
    <message>
        <source>Path Shape</source>
        <translation>路径形状</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>折线</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>网格</translation>
    </message>
    <message>
        <source>Path Density</source>
        <translation>路径密度</translation>
    </message>
    <message>
        <source>Path Space</source>
        <translation>路径间距</translation>
    </message>
    <message>
        <source>Path Angle</source>
        <translation>路径角度</translation>
    </message>
    <message>
        <source>Support Thickness</source>
        <translation>支撑厚度</translation>
    </message>
    <message>
        <source>Top Solid Density</source>
        <translation>顶部实心密度</translation>
    </message>
    <message>
        <source>Horizontal Expansion</source>
        <translation>水平扩展</translation>
    </message>
    <message>
        <source>Print Outline</source>
        <translation>打印轮廓</translation>
    </message>
    <message>
        <source>Raft Layers</source>
        <translation>筏层层数</translation>
    </message>
    <message>
        <source>Raft Density</source>
        <translation>筏层密度</translation>
    </message>
    <message>
        <source>Enable Raft</source>
        <translation>启用筏层</translation>
    </message>
    <message>
        <source>The desired gap between object</source>
        <translation>与模型的间隙</translation>
    </message>
    <message>
        <source>Bottom Layer</source>
        <translation>底层</translation>
    </message>
    <message>
        <source>Middle Layers</source>
        <translation>中间层</translation>
    </message>
    <message>
        <source>Top Layers</source>
        <translation>顶层</translation>
    </message>
    <message>
        <source>Additions</source>
        <translation>附加结构</translation>
    </message>
    <message>
        <source>Pre-extrusion</source>
        <translation>预挤出</translation>
    </message>
    <message>
        <source>Enable Pre-extrusion</source>
        <translation>启用预挤出</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>边距</translation>
    </message>
    <message>
        <source>Path Length</source>
        <translation>路径长度</translation>
    </message>
    <message>
        <source>Enable Wall</source>
        <translation>启用擦料墙</translation>
    </message>
    <message>
        <source>Generate Wall inside holes</source>
        <translation>在孔内也生成擦料墙</translation>
    </message>
    <message>
        <source>Enable Brim</source>
        <translation>启用裙边</translation>
    </message>
    <message>
        <source>Fully Enable</source>
        <translation>完全启用</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Enable By Contact Area</source>
        <translation>按接触面积启用</translation>
    </message>
    <message>
        <source>Max Contact Area</source>
        <translation>最大接触面积</translation>
    </message>
    <message>
        <source>Brim Layers</source>
        <translation>裙边层数</translation>
    </message>
    <message>
        <source>Generate Brim inside holes</source>
        <translation>在孔内也生成裙边</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>冷却</translation>
    </message>
    <message>
        <source>Decelerate/Delay For Filament Cooling</source>
        <translation>为耗材冷却减速/延时</translation>
    </message>
    <message>
        <source>Deceleration Area Threshold</source>
        <translation>减速面积阈值</translation>
    </message>
    <message>
        <source>Delay Area Threshold</source>
        <translation>延时面积阈值</translation>
    </message>
    <message>
        <source>Maximum Delay Time</source>
        <translation>最长延时</translation>
    </message>
    <message>
        <source>Back Fan Status</source>
        <translation>后风扇状态</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>桥接</translation>
    </message>
    <message>
        <source>Enable Bridge</source>
        <translation>启用桥接</translation>
    </message>
    <message>
        <source>Bridge Area Threshold</source>
        <translation>桥接面积阈值</translation>
    </message>
    <message>
        <source>Path Width</source>
        <translation>路径宽度</translation>
    </message>
    <message>
        <source>Path Precision</source>
        <translation>路径精度</translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation>挤出比例</translation>
    </message>
    <message>
        <source>First Layer Extrusion Ratio</source>
        <translation>首层挤出比例</translation>
    </message>
    <message>
        <source>Dimensional Adjustments</source>
        <translation>尺寸调整</translation>
    </message>
    <message>
        <source>Enable Adjustments</source>
        <translation>启用调整</translation>
    </message>
    <message>
        <source>External Compensation</source>
        <translation>外径补偿</translation>
    </message>
    <message>
        <source>Internal Compensation</source>
        <translation>内径补偿</translation>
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
        <translation>始终启用</translation>
    </message>
    <message>
        <source>Always Disable</source>
        <translation>始终禁用</translation>
    </message>
    <message>
        <source>Enable When Cross Outline</source>
        <translation>跨越轮廓时启用</translation>
    </message>
    <message>
        <source>Z Hop Height</source>
        <translation>Z 抬升高度</translation>
    </message>
    <message>
        <source>Z Hop Minimum Distance</source>
        <translation>Z 抬升最小距离</translation>
    </message>
    <message>
        <source>Sequential Printing</source>
        <translation>逐个打印</translation>
    </message>
    <message>
        <source>Enable Sequential Printing</source>
        <translation>启用逐个打印</translation>
    </message>
    <message>
        <source>Nozzle Margin X</source>
        <translation>喷嘴边距 X</translation>
    </message>
    <message>
        <source>Nozzle Margin Y</source>
        <translation>喷嘴边距 Y</translation>
    </message>
    <message>
        <source>Right Nozzle Margin X</source>
        <translation>右喷嘴边距 X</translation>
    </message>
    <message>
        <source>Right Nozzle Margin Y</source>
        <translation>右喷嘴边距 Y</translation>
    </message>
    <message>
        <source>Left Nozzle Margin X</source>
        <translation>左喷嘴边距 X</translation>
    </message>
    <message>
        <source>Left Nozzle Margin Y</source>
        <translation>左喷嘴边距 Y</translation>
    </message>
    <message>
        <source>Gantry Height</source>
        <translation>龙门高度</translation>
    </message>
    <message>
        <source>Machine Name</source>
        <translation>打印机名称</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>Machine Size</source>
        <translation>打印尺寸</translation>
    </message>
    <message>
        <source>Extruder Count</source>
        <translation>喷头数量</translation>
    </message>
    <message>
        <source>Jog Controls</source>
        <translation>点动控制</translation>
    </message>
    <message>
        <source>Jog Mode</source>
        <translation>点动模式</translation>
    </message>
    <message>
        <source>Continuous Jog</source>
        <translation>连续点动</translation>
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
        <translation>限位开关</translation>
    </message>
    <message>
        <source>X Maximum Switch</source>
        <translation>X 最大限位开关</translation>
    </message>
    <message>
        <source>Y Maximum Switch</source>
        <translation>Y 最大限位开关</translation>
    </message>
    <message>
        <source>Z Maximum Switch</source>
        <translation>Z 最大限位开关</translation>
    </message>
    <message>
        <source>Z Minimum Switch</source>
        <translation>Z 最小限位开关</translation>
    </message>
    <message>
        <source>Filament Detect</source>
        <translation>断料检测</translation>
    </message>
    <message>
        <source>Filament Status</source>
        <translation>耗材状态</translation>
    </message>
    <message>
        <source>Filament Loaded</source>
        <translation>已装载耗材</translation>
    </message>
    <message>
        <source>Filament Unoaded</source>
        <translation>未装载耗材</translation>
    </message>
    <message>
        <source>Triggered</source>
        <translation>已触发</translation>
    </message>
    <message>
        <source>Not Triggered</source>
        <translation>未触发</translation>
    </message>
    <message>
        <source>Stepper Motor Controls</source>
        <translation>步进电机控制</translation>
    </message>
    <message>
        <source>Servo Controls</source>
        <translation>舵机控制</translation>
    </message>
    <message>
        <source>Extruder Controls</source>
        <translation>喷头控制</translation>
    </message>
    <message>
        <source>Motor Speed (RPM)</source>
        <translation>电机转速 (RPM)</translation>
    </message>
    <message>
        <source>Extrude Duration</source>
        <translation>挤出时长</translation>
    </message>
    <message>
        <source>Motor Controls</source>
        <translation>电机控制</translation>
    </message>
    <message>
        <source>Temperature Controls</source>
        <translation>温度控制</translation>
    </message>
    <message>
        <source>Temperature Plot</source>
        <translation>温度曲线</translation>
    </message>
    <message>
        <source>When Extruder and Platform are both need to heat up, Extruder will NOT heat up until Platform reach the given temperature.</source>
        <translation>当喷头和平台都需要加热时，喷头将在平台达到设定温度后才开始加热。</translation>
    </message>
    <message>
        <source>Supports Type</source>
        <translation>支撑类型</translation>
    </message>
    <message>
        <source>Treelike</source>
        <translation>树状</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>线状</translation>
    </message>
    <message>
        <source>Overhang Threshold</source>
        <translation>悬垂阈值</translation>
    </message>
    <message>
        <source>Post Diameter</source>
        <translation>支柱直径</translation>
    </message>
    <message>
        <source>Base Diameter</source>
        <translation>底座直径</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>底座高度</translation>
    </message>
    <message>
        <source>Pillar Size</source>
        <translation>柱体尺寸</translation>
    </message>
    <message>
        <source>Touch Platform Only</source>
        <translation>仅从平台生成</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Base Size</source>
        <translation>底座尺寸</translation>
    </message>
    <message>
        <source>Shell Thickness</source>
        <translation>外壳厚度</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字体大小</translation>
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
        <translation>颜色主题</translation>
    </message>
    <message>
        <source>Light Theme</source>
        <translation>浅色主题</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>深色主题</translation>
    </message>
    <message>
        <source>Auto layout newly-imported model</source>
        <translation>自动排列新导入的模型</translation>
    </message>
    <message>
        <source>Preferred Extruder</source>
        <translation>首选喷头</translation>
    </message>
    <message>
        <source>Check for Updates after start up</source>
        <translation>启动时检查更新</translation>
    </message>
    <message>
        <source>Basic Mode</source>
        <translation>基础模式</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>专家模式</translation>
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
        <translation>从模型库中选择模型：</translation>
    </message>
    <message>
        <source>The model library is empty, please click &quot;Add&quot; button to add a model.</source>
        <translation>模型库为空，请单击“添加”按钮添加模型。</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>加载中</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Add To Platform</source>
        <translation>添加到平台</translation>
    </message>
    <message>
        <source>Select a model for adding</source>
        <translation>选择要添加的模型</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>Plane</source>
        <translation>平面</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>球体</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>圆管</translation>
    </message>
    <message>
        <source>Canister</source>
        <translation>罐体</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>灯罩</translation>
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
        <translation>赤道直径</translation>
    </message>
    <message>
        <source>Base Thickness</source>
        <translation>底座厚度</translation>
    </message>
    <message>
        <source>Maximum Thickness</source>
        <translation>最大厚度</translation>
    </message>
    <message>
        <source>Pattern Thickness</source>
        <translation>图案厚度</translation>
    </message>
    <message>
        <source>Top Solid Thickness</source>
        <translation>顶部实心厚度</translation>
    </message>
    <message>
        <source>Bottom Solid Thickness</source>
        <translation>底部实心厚度</translation>
    </message>
    <message>
        <source>Width (X)</source>
        <translation>宽度（X）</translation>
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
        <translation>顶部直径</translation>
    </message>
    <message>
        <source>Bottom Diameter</source>
        <translation>底部直径</translation>
    </message>
    <message>
        <source>Enable Ellipsoid</source>
        <translation>启用椭球</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>位</translation>
    </message>
    <message>
        <source>Quovin 3D Slicer is a product of Quovin 3D. All rights reserved.</source>
        <translation>Quovin 3D Slicer 是 Quovin 3D 的产品。保留所有权利。</translation>
    </message>
    <message>
        <source>Change Logs</source>
        <translation>更新日志</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>建议</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>Feedback Content</source>
        <translation>反馈内容</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>附件</translation>
    </message>
    <message>
        <source>Send log files</source>
        <translation>发送日志文件</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>您的邮箱</translation>
    </message>
    <message>
        <source>Choose attached files</source>
        <translation>选择附件</translation>
    </message>
    <message>
        <source>Sending feedback now...</source>
        <translation>正在发送反馈...</translation>
    </message>
    <message>
        <source>Checking network connection...</source>
        <translation>正在检查网络连接...</translation>
    </message>
    <message>
        <source>Extruder Distance</source>
        <translation>喷头间距</translation>
    </message>
    <message>
        <source>Machine Name (32 Bytes)</source>
        <translation>打印机名称（32 字节）</translation>
    </message>
    <message>
        <source>Please update the firmware to the latest version on the printer, otherwise the machine name modification may fail.</source>
        <translation>请先将打印机固件更新到最新版本，否则可能无法修改打印机名称。</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>结构</translation>
    </message>
    <message>
        <source>Only Current Layer</source>
        <translation>仅当前层</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>层</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>步数</translation>
    </message>
    <message>
        <source>Solid Fill</source>
        <translation>实心填充</translation>
    </message>
    <message>
        <source>Inner Shell</source>
        <translation>内壁</translation>
    </message>
    <message>
        <source>Outer Shell</source>
        <translation>外壁</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>空驶</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>关闭预览</translation>
    </message>
    <message>
        <source>Slice Preview</source>
        <translation>切片预览</translation>
    </message>
    <message>
        <source>Local Save</source>
        <translation>本地保存</translation>
    </message>
    <message>
        <source>Save To Local</source>
        <translation>保存到本地</translation>
    </message>
    <message>
        <source>Send To Printer</source>
        <translation>发送到打印机</translation>
    </message>
    <message>
        <source>Slice File Name</source>
        <translation>切片文件名</translation>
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
        <translation>正在检查更新...</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>不再显示此消息</translation>
    </message>
    <message>
        <source>Gcode Filename</source>
        <translation>G-code 文件名</translation>
    </message>
    <message>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation>未选择模型，请选择要编辑的模型。</translation>
    </message>
    <message>
        <source>The current connection has been disconnected. Please re-select the current connection.</source>
        <translation>当前连接已断开，请重新选择当前连接。</translation>
    </message>
    <message>
        <source>Select Firmware</source>
        <translation>选择固件</translation>
    </message>
    <message>
        <source>Please select the machine type first.</source>
        <translation>请先选择机型。</translation>
    </message>
    <message>
        <source>Surface to Platform</source>
        <translation>表面贴合平台</translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation>模型间距</translation>
    </message>
    <message>
        <source>Uniform Scaling</source>
        <translation>等比缩放</translation>
    </message>
    <message>
        <source>Base Information</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>File Memory List</source>
        <translation>文件存储列表</translation>
    </message>
    <message>
        <source>The current camera is off</source>
        <translation>当前摄像头已关闭</translation>
    </message>
    <message>
        <source>Abnormal connection of camera 
 unable to display </source>
        <translation>摄像头连接异常 
 无法显示 </translation>
    </message>
    <message>
        <source>Duplicate Count</source>
        <translation>复制数量</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>模型</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Current Print Layer</source>
        <translation>当前打印层</translation>
    </message>
    <message>
        <source>Something went wrong during generating supports!</source>
        <translation>生成支撑时出错！</translation>
    </message>
    <message>
        <source>An error occurred while accessing the server.</source>
        <translation>访问服务器时出错。</translation>
    </message>
    <message>
        <source>Brims of models will overlap. Please make space between models bigger.</source>
        <translation>模型的裙边将会重叠，请增大模型间距。</translation>
    </message>
    <message>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation>清空后将无法撤销或重做之前的操作。确定要清空撤销记录吗？</translation>
    </message>
    <message>
        <source>Do you want to abort printing?</source>
        <translation>是否中止打印？</translation>
    </message>
    <message>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation>正在保存文件，是否中止？</translation>
    </message>
    <message>
        <source>Printing file is sending, do you want to abort?</source>
        <translation>正在发送打印文件，是否中止？</translation>
    </message>
    <message>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation>正在切片，是否中止？</translation>
    </message>
    <message>
        <source>The dual extruder wiping tower cannot print correctly on the single extruder printer, do you want to delete wiping tower?</source>
        <translation>双喷头擦料塔无法在单喷头打印机上正确打印，是否删除擦料塔？</translation>
    </message>
    <message>
        <source>The dual extruder wiping tower cannot print correctly under the Mirror or Duplicate mode, do you want to delete wiping tower?</source>
        <translation>双喷头擦料塔在镜像或复制模式下无法正确打印，是否删除擦料塔？</translation>
    </message>
    <message>
        <source>Do you want to delete selected group?</source>
        <translation>是否删除所选分组？</translation>
    </message>
    <message>
        <source>Tips:When deleting the group, all the machines in the group will also be deleted!</source>
        <translation>提示：删除分组时，分组中的所有打印机也将被删除！</translation>
    </message>
    <message>
        <source>Warning: Running your extruder at a high temperature for a long time may damage the extruder (Over %1). Is it continuing to slice?</source>
        <translation>警告：喷头长时间在高温（超过 %1）下工作可能会损坏喷头。是否继续切片？</translation>
    </message>
    <message>
        <source>NOW extruder temperature is over %1 please make sure that the nozzle of printer is specific high-temperature nozzle; Otherwise it will cause damage to the 3D Printer. Is it continuing to slice?</source>
        <translation>当前喷头温度已超过 %1，请确认打印机使用的是专用高温喷嘴，否则可能损坏 3D 打印机。是否继续切片？</translation>
    </message>
    <message>
        <source>The wiping tower number is be setted 2, but there is only one wiping tower added. Continuously slice for two extruders by using one wipper tower?</source>
        <translation>擦料塔数量设为 2，但只添加了一个擦料塔。是否使用一个擦料塔继续为两个喷头切片？</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation>文件 %1 已存在。是否覆盖？</translation>
    </message>
    <message>
        <source>Auto Supports will delete current supports, sure to continue?</source>
        <translation>自动支撑将删除当前支撑，确定继续吗？</translation>
    </message>
    <message>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation>确定要删除配置“%1”吗？</translation>
    </message>
    <message>
        <source>If the model with treelike support is saved in %1 file, Quovin 3D Slicer will not able to distinguish between the original model and the support after being reloaded, which will eventually influence the printing quality. Are you sure you would do that?</source>
        <translation>如果将带树状支撑的模型保存为 %1 文件，重新加载后 Quovin 3D Slicer 将无法区分原模型与支撑，最终会影响打印质量。确定要这样做吗？</translation>
    </message>
    <message>
        <source>If the model with linear supports is saved as %1 format, the part will be saved without the supports. Are you sure you would do that?</source>
        <translation>如果将带线状支撑的模型保存为 %1 格式，保存的零件将不含支撑。确定要这样做吗？</translation>
    </message>
    <message>
        <source>Please make sure there is a &quot;sys&quot; folder in the root directory in SD card when updating the firmware.</source>
        <translation>更新固件时，请确保 SD 卡根目录下有“sys”文件夹。</translation>
    </message>
    <message>
        <source>Upgrading firmware might interrupt the printer&apos;s task, ensure your printer is in an idle state.</source>
        <translation>升级固件可能会中断打印机的任务，请确保打印机处于空闲状态。</translation>
    </message>
    <message>
        <source>Clearing motherboard might interrupt the printer&apos;s task, ensure your printer is in an idle state.</source>
        <translation>清除主板可能会中断打印机的任务，请确保打印机处于空闲状态。</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>网络错误！</translation>
    </message>
    <message>
        <source>Connect failed!</source>
        <translation>连接失败！</translation>
    </message>
    <message>
        <source>Convert image to stl failed!</source>
        <translation>图片转换为 STL 失败！</translation>
    </message>
    <message>
        <source>Something went wrong during Cutting model!</source>
        <translation>切割模型时出错！</translation>
    </message>
    <message>
        <source>The device is not available, please check.</source>
        <translation>设备不可用，请检查。</translation>
    </message>
    <message>
        <source>The extruder will collide with models when printing one at a time. Please make space between models bigger.</source>
        <translation>逐个打印时喷头会与模型碰撞，请增大模型间距。</translation>
    </message>
    <message>
        <source>A new version of the firmware has been downloaded, you can upgrade it now.</source>
        <translation>已下载新版本固件，现在可以升级。</translation>
    </message>
    <message>
        <source>Firmware has been uploaded, reboot your printer to complete the update.</source>
        <translation>固件已上传，请重启打印机以完成更新。</translation>
    </message>
    <message>
        <source>Firmware has successfully uploaded to the printer. Please follow the directions on the printer&apos;s display to complete the upgrade.</source>
        <translation>固件已成功上传到打印机。请按照打印机屏幕上的提示完成升级。</translation>
    </message>
    <message>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation>打印文件超出打印范围，打印机无法打印。 </translation>
    </message>
    <message>
        <source>The gantry will collide with models when printing one at a time. Please lower the models.</source>
        <translation>逐个打印时龙门会与模型碰撞，请降低模型高度。</translation>
    </message>
    <message>
        <source>A group with this name already exists.</source>
        <translation>已存在同名分组。</translation>
    </message>
    <message>
        <source>Profile import failed.</source>
        <translation>配置导入失败。</translation>
    </message>
    <message>
        <source>Profile import completed.</source>
        <translation>配置导入完成。</translation>
    </message>
    <message>
        <source>Invalid group name entered.</source>
        <translation>输入的分组名称无效。</translation>
    </message>
    <message>
        <source>Invalid profile name entered.</source>
        <translation>输入的配置名称无效。</translation>
    </message>
    <message>
        <source>The setting of current layer repeats.</source>
        <translation>当前层的设置重复。</translation>
    </message>
    <message>
        <source>The current layer data has been set.</source>
        <translation>当前层的数据已设置。</translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation>加载文件失败</translation>
    </message>
    <message>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC or STEP or STP.</source>
        <translation>不支持一次打开多个文件，STL、OBJ、3MF、SLC、STEP 或 STP 文件除外。</translation>
    </message>
    <message>
        <source>This machine is already connected.</source>
        <translation>此打印机已连接。</translation>
    </message>
    <message>
        <source>Machine is busy, pending...</source>
        <translation>打印机忙碌，请稍候...</translation>
    </message>
    <message>
        <source>This machine has been occupied.</source>
        <translation>此打印机已被占用。</translation>
    </message>
    <message>
        <source>Machine name can not be blank.</source>
        <translation>打印机名称不能为空。</translation>
    </message>
    <message>
        <source>The max number of group is 8.</source>
        <translation>分组数量最多为 8 个。</translation>
    </message>
    <message>
        <source>Errors has occured to the model. You can</source>
        <translation>模型存在错误。您可以：</translation>
    </message>
    <message>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation>此模型未放在平台上，是否将其放到平台上？</translation>
    </message>
    <message>
        <source>X-axis print range is %1mm when printing with two extruders.</source>
        <translation>使用双喷头打印时，X 轴打印范围为 %1mm。</translation>
    </message>
    <message>
        <source>Continue to slice or not when the model is out of the print range after enabling any of these functions (Raft, Support Horizontal Expansion, Fuzzy Skin, External Compensation, Material Shrinkage Compensation, Z Compensation or Z Hop)?</source>
        <translation>启用以下任一功能（筏层、支撑水平扩展、绒毛表面、外径补偿、材料收缩补偿、Z 补偿或 Z 抬升）后模型超出打印范围，是否继续切片？</translation>
    </message>
    <message>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation>有模型未放在平台上，是否继续切片？</translation>
    </message>
    <message>
        <source>The model has been repaired.</source>
        <translation>模型已修复。</translation>
    </message>
    <message>
        <source>The Wiping Tower is off the platform, do you want to continue slicing?</source>
        <translation>擦料塔超出平台，是否继续切片？</translation>
    </message>
    <message>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation>没有可用的切割面。请先用鼠标绘制一个平面，再使用切割功能。</translation>
    </message>
    <message>
        <source>No firmware available.</source>
        <translation>没有可用的固件。</translation>
    </message>
    <message>
        <source>No machine available.</source>
        <translation>没有可用的打印机。</translation>
    </message>
    <message>
        <source>No machine available, please connect %1 with USB before use &quot;Update Firmware&quot; function.</source>
        <translation>没有可用的打印机，使用“更新固件”功能前请先通过 USB 连接 %1。</translation>
    </message>
    <message>
        <source>Printing one at a time does not support to use both extruders.</source>
        <translation>逐个打印不支持同时使用两个喷头。</translation>
    </message>
    <message>
        <source>Printing one at a time does not support to pause at heights.</source>
        <translation>逐个打印不支持在指定高度暂停。</translation>
    </message>
    <message>
        <source>Printing one at a time does not support Wiping Tower.</source>
        <translation>逐个打印不支持擦料塔。</translation>
    </message>
    <message>
        <source>Printing one at a time does not support Wall.</source>
        <translation>逐个打印不支持擦料墙。</translation>
    </message>
    <message>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation>文件丢失，或找不到可以打开 %1 文件的应用程序。</translation>
    </message>
    <message>
        <source>Open image failed!</source>
        <translation>打开图片失败！</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>内存不足！</translation>
    </message>
    <message>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation>内存不足！可以尝试单击 [编辑]--[清空撤销记录] 来释放内存。</translation>
    </message>
    <message>
        <source>Pre-extrusions of models will overlap. Please make space between models bigger.</source>
        <translation>模型的预挤出路径将会重叠，请增大模型间距。</translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>已存在同名配置。</translation>
    </message>
    <message>
        <source>Raft is suggested to add when printing under mirror/duplicate mode to guarantee the success rate. Would you like to add a Raft?</source>
        <translation>在镜像/复制模式下打印时建议添加筏层，以保证成功率。是否添加筏层？</translation>
    </message>
    <message>
        <source>A Raft or Brim is suggested for fixing Treelike Supports onto the plate. Would you like to add a Raft or Brim?</source>
        <translation>建议添加筏层或裙边，将树状支撑固定在平台上。是否添加筏层或裙边？</translation>
    </message>
    <message>
        <source>A Raft or Brim is suggested for fixing Walls onto the plate. Would you like to add a Raft or Brim ?</source>
        <translation>建议添加筏层或裙边，将擦料墙固定在平台上。是否添加筏层或裙边？</translation>
    </message>
    <message>
        <source>Add wall or not? Suggest that add wall to scrape oozing from idle extruder in dual extrusion printing.</source>
        <translation>是否添加擦料墙？双喷头打印时，建议添加擦料墙以刮除闲置喷头的漏料。</translation>
    </message>
    <message>
        <source>Dual-extrusion models will not print correctly on a single-extruder printer. Convert to print with a single extruder?</source>
        <translation>双喷头模型在单喷头打印机上无法正确打印。是否转换为单喷头打印？</translation>
    </message>
    <message>
        <source>This printer cannot support dual extruder working independently, convert to print with a single extruder?</source>
        <translation>此打印机不支持双喷头独立工作，是否转换为单喷头打印？</translation>
    </message>
    <message>
        <source>Different types of supports cannot exist at the same time, do you want to delete existing supports then change supports type?</source>
        <translation>不同类型的支撑不能同时存在，是否删除现有支撑并更改支撑类型？</translation>
    </message>
    <message>
        <source>Save changes to this file before closing?</source>
        <translation>关闭前是否保存对此文件的更改？</translation>
    </message>
    <message>
        <source>Rafts of models will overlap. Please make space between models bigger.</source>
        <translation>模型的筏层将会重叠，请增大模型间距。</translation>
    </message>
    <message>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation>无法删除文件 %1。请换一个文件名重试。</translation>
    </message>
    <message>
        <source>Something went wrong during repairing model!</source>
        <translation>修复模型时出错！</translation>
    </message>
    <message>
        <source>Error occurred when clearing motherboard!</source>
        <translation>清除主板时出错！</translation>
    </message>
    <message>
        <source>Clear motherboard completed.</source>
        <translation>主板清除完成。</translation>
    </message>
    <message>
        <source>Save file failed</source>
        <translation>保存文件失败</translation>
    </message>
    <message>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation>%1 的名称长度达到 36 字节上限，请缩短名称并重新加载文件后再打印。</translation>
    </message>
    <message>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation>文件名超过 36 字节，无法通过 USB 或 Wi-Fi 发送到 3D 打印机。是否将名称缩短为 %1？</translation>
    </message>
    <message>
        <source>Something went wrong during sending firmware!</source>
        <translation>发送固件时出错！</translation>
    </message>
    <message>
        <source>Something went wrong during sending printing file!</source>
        <translation>发送打印文件时出错！</translation>
    </message>
    <message>
        <source>Something went wrong during slicing!</source>
        <translation>切片时出错！</translation>
    </message>
    <message>
        <source>You are running the latest version of Quovin 3D Slicer.</source>
        <translation>您使用的已是最新版本的 Quovin 3D Slicer。</translation>
    </message>
    <message>
        <source>A new version of Quovin 3D Slicer is available, would you like to download?</source>
        <translation>Quovin 3D Slicer 有新版本可用，是否下载？</translation>
    </message>
    <message>
        <source>The value of start layer need smaller than end layer.</source>
        <translation>起始层必须小于结束层。</translation>
    </message>
    <message>
        <source>Quovin 3D Slicer 3.24.0 stop support Quovin 3D Varrow, please download the latest DLP Slicing Software at www.quovin3d.example.</source>
        <translation>Quovin 3D Slicer 3.24.0 起不再支持 Quovin 3D Varrow，请到 www.quovin3d.example 下载最新的 DLP 切片软件。</translation>
    </message>
    <message>
        <source>Supports being out of the printing range after horizontal extension, continue slicing or not?</source>
        <translation>水平扩展后支撑超出打印范围，是否继续切片？</translation>
    </message>
    <message>
        <source>Last task is in progress, pending...</source>
        <translation>上一个任务正在进行，请稍候...</translation>
    </message>
    <message>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation>打印机的 TF 卡空间不足。</translation>
    </message>
    <message>
        <source>The thickness of top/bottom layer is too thin to print well (%1mm/%2mm), do you want to slice?</source>
        <translation>顶部/底部层厚度太薄，难以打印好（%1mm/%2mm），是否切片？</translation>
    </message>
    <message>
        <source>Update firmware task is in progress, pending...</source>
        <translation>正在更新固件，请稍候...</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>未知错误！</translation>
    </message>
    <message>
        <source>Dual-extrusion gcode can&apos;t print on a single-extruder printer.</source>
        <translation>双喷头 G-code 无法在单喷头打印机上打印。</translation>
    </message>
    <message>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation>显卡仅支持旧版本的 OpenGL。建议更新显卡驱动，使其支持 OpenGL 2.1 或更高版本。</translation>
    </message>
    <message>
        <source>This printer cannot support dual extruder working independently, being unable to print this gcode.</source>
        <translation>此打印机不支持双喷头独立工作，无法打印此 G-code。</translation>
    </message>
    <message>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation>带支撑的模型不支持“表面贴合平台”功能。</translation>
    </message>
    <message>
        <source>All connections need to be disconnected first before updating the firmware. Do you want to disconnect all connections?</source>
        <translation>更新固件前需要先断开所有连接。是否断开所有连接？</translation>
    </message>
    <message>
        <source>Use support in printing Vase models, may lead to printing failure because of the possible dangling internal support, continue to slice?</source>
        <translation>打印花瓶模式模型时使用支撑，可能因内部悬空的支撑导致打印失败，是否继续切片？</translation>
    </message>
    <message>
        <source>The filename is too long to show on %1 (30 bytes), shorten the name to &quot;%2&quot;?</source>
        <translation>文件名过长，无法在 %1 上显示（30 字节），是否将名称缩短为“%2”？</translation>
    </message>
    <message>
        <source>Are you sure to stop printing?</source>
        <translation>确定要停止打印吗？</translation>
    </message>
    <message>
        <source>Please upgrade to the High Speed suite and firmware version 3.0.</source>
        <translation>请升级到高速套件和 3.0 版固件。</translation>
    </message>
    <message>
        <source>Model cannot be split.</source>
        <translation>无法拆分模型。</translation>
    </message>
    <message>
        <source>Feedback title can not be blank.</source>
        <translation>反馈标题不能为空。</translation>
    </message>
    <message>
        <source>Feedback content can not be blank.</source>
        <translation>反馈内容不能为空。</translation>
    </message>
    <message>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation>反馈标题过长，不能超过 %1 字节。</translation>
    </message>
    <message>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation>反馈内容过长，不能超过 %1 字节。</translation>
    </message>
    <message>
        <source>Can not attach more than %1 file.</source>
        <translation>附件不能超过 %1 个。</translation>
    </message>
    <message>
        <source>Size of attached file can not exceed %1M.</source>
        <translation>附件大小不能超过 %1M。</translation>
    </message>
    <message>
        <source>Errors occurred while sending feedback.</source>
        <translation>发送反馈时出错。</translation>
    </message>
    <message>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation>感谢您的宝贵建议，我们会根据您的建议进行改进。</translation>
    </message>
    <message>
        <source>Are you sure to terminate sending feedback?</source>
        <translation>确定要终止发送反馈吗？</translation>
    </message>
    <message>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>可以通过菜单栏的 [打印]-&gt;[机型] 更改机型。</translation>
    </message>
    <message>
        <source>Double click surface to touch build platform.</source>
        <translation>双击模型表面，使其贴合打印平台。</translation>
    </message>
    <message>
        <source>Two ranges of the per-layer setting &quot;%1&quot; share a layer. Please correct them before slicing.</source>
        <translation>分层设置“%1”中有两个范围包含同一层。请在切片前修正。</translation>
    </message>
    <message>
        <source>Some of the file could not be read and was left out: %1 faces whose points are not numbers or lie out of range, and %2 lines that could not be read.</source>
        <translation>文件中有部分内容无法读取，已被略去：%1 个面的顶点不是数字或超出范围，%2 行无法读取。</translation>
    </message>
    <message>
        <source>Built-in slicing profiles could not be loaded; the slicing dialogs offer only those that could:</source>
        <translation>无法加载内置切片配置；切片对话框只提供已加载的配置：</translation>
    </message>
    <message>
        <source>Disconnecting, please wait...</source>
        <translation>正在断开连接，请稍候...</translation>
    </message>
    <message>
        <source>Connecting, please wait...</source>
        <translation>正在连接，请稍候...</translation>
    </message>
    <message>
        <source>Closing, please wait...</source>
        <translation>正在关闭，请稍候...</translation>
    </message>
    <message>
        <source>The work has not ended yet. Please try again in a moment.</source>
        <translation>操作尚未结束。请稍后再试。</translation>
    </message>
    <message>
        <source>%1 was not saved: its folder does not allow new files, and a file is never written over in place, where a failed save would lose it. Please save to another folder.</source>
        <translation>未保存 %1：其所在文件夹不允许创建新文件，而直接覆盖原文件会在保存失败时丢失该文件，因此不会这样做。请保存到其他文件夹。</translation>
    </message>
    <message>
        <source>The slicing engine does not honour these settings; the job was sliced without them:
%1</source>
        <translation>切片引擎不支持以下设置，本次切片未使用这些设置：
%1</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the file %1 cannot be written. The changes you make hold only until the program is closed.</source>
        <translation>无法保存设置：无法写入文件 %1。所做的更改仅在程序关闭前有效。</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends before its last face, and %1 faces are missing from the model.</source>
        <translation>文件不完整：文件在最后一个面之前就已结束，模型中缺少 %1 个面。</translation>
    </message>
    <message>
        <source>The Wiping Tower stands on a model or its supports and would be printed through it. Do you want to continue slicing?</source>
        <translation>擦料塔位于模型或其支撑上，将穿过模型打印。是否继续切片？</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>无法读取图片。</translation>
    </message>
    <message>
        <source>A size of the chosen shape is zero, negative or not a number. Enter sizes greater than zero.</source>
        <translation>所选形状的某个尺寸为零、负数或不是数字。请输入大于零的尺寸。</translation>
    </message>
    <message>
        <source>The model is too small to carry the picture: make its width and depth larger.</source>
        <translation>模型太小，无法容纳图片：请增大宽度和深度。</translation>
    </message>
    <message>
        <source>The model is too low to carry the picture: make its height larger.</source>
        <translation>模型太矮，无法容纳图片：请增大高度。</translation>
    </message>
    <message>
        <source>The shape is too narrow to carry the picture around it: make its diameter larger.</source>
        <translation>形状太细，无法将图片环绕其上：请增大直径。</translation>
    </message>
    <message>
        <source>The shape is too large: the picture around it would need more faces than one model can hold. Make its diameter smaller.</source>
        <translation>形状太大：环绕其上的图片所需的面数超出一个模型所能容纳的数量。请减小直径。</translation>
    </message>
    <message>
        <source>The solid end is as thick as the whole height: make the solid thickness smaller or the height larger.</source>
        <translation>实心端的厚度等于整个高度：请减小实心厚度或增大高度。</translation>
    </message>
    <message>
        <source>The wall is as thick as the radius: make the base thickness smaller or the diameter larger.</source>
        <translation>壁厚等于半径：请减小底座厚度或增大直径。</translation>
    </message>
    <message>
        <source>%1 part(s) could not be repaired and were kept as they were.</source>
        <translation>有 %1 个部件无法修复，已保持原样。</translation>
    </message>
    <message>
        <source>The model has been repaired as far as possible, but it still has defects.</source>
        <translation>模型已尽可能修复，但仍有缺陷。</translation>
    </message>
    <message>
        <source>There is no free space left on the platform for the cut parts, so they stay where the model was.</source>
        <translation>平台上已没有空余位置放置切割后的零件，因此零件保留在模型原来的位置。</translation>
    </message>
    <message>
        <source>Save changes to the slicing profile &quot;%1&quot;?</source>
        <translation>是否保存对切片配置“%1”的更改？</translation>
    </message>
    <message>
        <source>Defective model: %1</source>
        <translation>有错误的模型：%1</translation>
    </message>
    <message>
        <source>Some of the file could not be read and was left out: %1 faces whose points are not numbers or lie out of range.</source>
        <translation>文件中有部分内容无法读取，已被略去：%1 个面的顶点不是数字或超出范围。</translation>
    </message>
    <message>
        <source>Some of the file could not be read and was left out: %1 lines that could not be read.</source>
        <translation>文件中有部分内容无法读取，已被略去：%1 行无法读取。</translation>
    </message>
    <message>
        <source>The slicer cannot slice these models: they reach beyond what the machine can print.</source>
        <translation>无法切片这些模型：它们超出了机器可打印的范围。</translation>
    </message>
    <message>
        <source>%1: %2 to %3 mm, beyond the plate&apos;s %4 to %5 mm</source>
        <translation>%1：%2 至 %3 mm，超出平台范围 %4 至 %5 mm</translation>
    </message>
    <message>
        <source>Height: %1 mm, above the machine&apos;s %2 mm</source>
        <translation>高度：%1 mm，超出机器的 %2 mm</translation>
    </message>
    <message>
        <source>Height: %1 mm, below the middle of the first layer at %2 mm</source>
        <translation>高度：%1 mm，低于第一层中间的 %2 mm</translation>
    </message>
    <message>
        <source>No update service is configured, so there is nowhere to look for a newer version.</source>
        <translation>未配置更新服务，因此无处查找新版本。</translation>
    </message>
    <message>
        <source>No files are stored on the printer.</source>
        <translation>打印机上没有存储文件。</translation>
    </message>
    <message>
        <source>Do you want to pause printing?</source>
        <translation>是否暂停打印？</translation>
    </message>
    <message>
        <source>Nothing is printed between %1 and %2 mm; the parts above would print in the air.</source>
        <translation>%1 mm 到 %2 mm 之间没有打印任何内容；其上方的部分将悬空打印。</translation>
    </message>
    <message>
        <source>The job has only %1 layers, so the print does not pause at these pause layers: %2</source>
        <translation>该任务只有 %1 层，因此打印不会在这些暂停层暂停：%2</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>原因：%1</translation>
    </message>
    <message>
        <source>Another machine model</source>
        <translation>其他机型</translation>
    </message>
    <message>
        <source>Out of space</source>
        <translation>空间不足</translation>
    </message>
    <message>
        <source>Upload stopped</source>
        <translation>传输已停止</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>连接已断开</translation>
    </message>
    <message>
        <source>Waiting to send</source>
        <translation>等待发送</translation>
    </message>
    <message>
        <source>The job did not reach these printers:</source>
        <translation>以下打印机未收到任务：</translation>
    </message>
    <message>
        <source>Tick the printers that are to get the job.</source>
        <translation>请勾选要接收任务的打印机。</translation>
    </message>
    <message>
        <source>None of the ticked printers is idle; a job goes to idle printers only.</source>
        <translation>勾选的打印机都不空闲；任务只发送给空闲的打印机。</translation>
    </message>
    <message>
        <source>There is no job a printer can take.</source>
        <translation>没有打印机可以接收的任务。</translation>
    </message>
    <message>
        <source>The wiping tower cannot stand here: its base would reach beyond the platform. Click further inside the platform.</source>
        <translation>擦料塔不能放在这里：它的底座会超出平台。请在平台更靠内的位置单击。</translation>
    </message>
    <message>
        <source>The wiping tower cannot stand here: it would stand on a model or its supports. Click on free platform space.</source>
        <translation>擦料塔不能放在这里：它会压在模型或其支撑上。请在平台的空闲位置单击。</translation>
    </message>
    <message>
        <source>Copies that found no free space on the platform: %1 of %2. They stand beside the platform.</source>
        <translation>在平台上找不到空闲位置的副本：%2 个中的 %1 个。它们放在平台旁边。</translation>
    </message>
    <message>
        <source>Models that did not fit on the platform: %1 of %2. They reach beyond it.</source>
        <translation>未能放入平台的模型：%2 个中的 %1 个。它们超出了平台。</translation>
    </message>
    <message>
        <source>The cut plane does not cross the selected models, so there is nothing to cut. Move the plane into the models.</source>
        <translation>切割平面没有穿过所选模型，因此没有可切割的部分。请将平面移入模型内。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>文件夹 %1 不存在。</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>文件名太长。</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 是一个文件夹。</translation>
    </message>
    <message>
        <source>%1 cannot be written to.</source>
        <translation>无法写入 %1。</translation>
    </message>
    <message>
        <source>A mail address holds a line break or an angle bracket.</source>
        <translation>邮件地址中含有换行符或尖括号。</translation>
    </message>
    <message>
        <source>No mail server is configured: %1 is a placeholder.</source>
        <translation>未配置邮件服务器：%1 只是占位名称。</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate cannot be trusted.</source>
        <translation>邮件服务器的证书不可信。</translation>
    </message>
    <message>
        <source>The mail server refused the request (reply %1).</source>
        <translation>邮件服务器拒绝了请求（应答 %1）。</translation>
    </message>
    <message>
        <source>The mail server&apos;s answer could not be understood.</source>
        <translation>无法识别邮件服务器的应答。</translation>
    </message>
    <message>
        <source>The mail server offers no encryption, so the password was not sent.</source>
        <translation>邮件服务器不提供加密，因此未发送密码。</translation>
    </message>
    <message>
        <source>The mail server could not be reached within %1 ms.</source>
        <translation>在 %1 毫秒内无法连接到邮件服务器。</translation>
    </message>
    <message>
        <source>The mail server did not answer within %1 ms.</source>
        <translation>邮件服务器在 %1 毫秒内没有应答。</translation>
    </message>
    <message>
        <source>Sending the message to the mail server timed out after %1 ms.</source>
        <translation>向邮件服务器发送消息在 %1 毫秒后超时。</translation>
    </message>
    <message>
        <source>The mail server refused the connection.</source>
        <translation>邮件服务器拒绝了连接。</translation>
    </message>
    <message>
        <source>The mail server&apos;s address could not be found.</source>
        <translation>找不到邮件服务器的地址。</translation>
    </message>
    <message>
        <source>The mail server closed the connection.</source>
        <translation>邮件服务器关闭了连接。</translation>
    </message>
    <message>
        <source>The connection to the mail server failed.</source>
        <translation>连接邮件服务器失败。</translation>
    </message>
    <message>
        <source>The attached file %1 could not be read.</source>
        <translation>无法读取附件 %1。</translation>
    </message>
    <message>
        <source>Only values from %1 to %2 are possible; %3 is used.</source>
        <translation>只能使用 %1 到 %2 之间的值；已使用 %3。</translation>
    </message>
    <message>
        <source>Not a number: enter a value from %1 to %2.</source>
        <translation>不是数字：请输入 %1 到 %2 之间的值。</translation>
    </message>
    <message>
        <source>Nothing of %3 is printed between %1 and %2 mm; the parts above would print in the air.</source>
        <translation>%3 在 %1 mm 到 %2 mm 之间没有打印任何内容；其上方的部分将悬空打印。</translation>
    </message>
    <message>
        <source>Nothing is printed between %1 and %2 mm; the parts above stand on supports there, apart from the parts below.</source>
        <translation>%1 mm 到 %2 mm 之间没有打印任何内容；其上方的部分在那里立于支撑之上，与下方的部分分离。</translation>
    </message>
    <message>
        <source>Nothing of %3 is printed between %1 and %2 mm; the parts above stand on supports there, apart from the parts below.</source>
        <translation>%3 在 %1 mm 到 %2 mm 之间没有打印任何内容；其上方的部分在那里立于支撑之上，与下方的部分分离。</translation>
    </message>
    <message>
        <source>Rounded to %1, the nearest value this field can hold.</source>
        <translation>已舍入为 %1，即此字段可容纳的最接近的值。</translation>
    </message>
    <message>
        <source>%1 is not a valid network address.</source>
        <translation>%1 不是有效的网络地址。</translation>
    </message>
    <message>
        <source>%1 refused the connection: no printer accepts connections at this port.</source>
        <translation>%1 拒绝了连接：此端口上没有打印机接受连接。</translation>
    </message>
    <message>
        <source>%1 did not answer. Check the address and that the printer is switched on and in this network.</source>
        <translation>%1 没有响应。请检查地址，并确认打印机已开机且位于此网络中。</translation>
    </message>
    <message>
        <source>%1 accepted the connection but did not answer as a printer: check the port.</source>
        <translation>%1 接受了连接，但没有像打印机那样响应：请检查端口。</translation>
    </message>
    <message>
        <source>File unreadable</source>
        <translation>文件无法读取</translation>
    </message>
    <message>
        <source>The print file %1 could not be read: %2</source>
        <translation>无法读取打印文件 %1：%2</translation>
    </message>
    <message>
        <source>The slicer cannot slice this print: it reaches beyond what the machine can print.</source>
        <translation>无法切片此打印：它超出了机器可打印的范围。</translation>
    </message>
    <message>
        <source>The wiping tower reaches beyond the plate.</source>
        <translation>擦料塔超出了平台。</translation>
    </message>
    <message>
        <source>The raft around the wiping tower reaches beyond the plate.</source>
        <translation>擦料塔周围的筏层超出了平台。</translation>
    </message>
    <message>
        <source>The brim around the wiping tower reaches beyond the plate.</source>
        <translation>擦料塔周围的裙边超出了平台。</translation>
    </message>
    <message>
        <source>The skirt around the wiping tower reaches beyond the plate.</source>
        <translation>擦料塔周围的外圈超出了平台。</translation>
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
        <translation>外圈或裙边</translation>
    </message>
    <message>
        <source>The wiping tower cannot stand here: the raft, brim or skirt the slice lays around it would reach beyond the platform. Click further inside the platform.</source>
        <translation>擦料塔不能放在这里：切片时在它周围铺设的筏层、裙边或外圈会超出平台。请在平台更靠内的位置单击。</translation>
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
        <translation>图片的像素太少，无法用于此形状：图片为 %1 x %2 像素。请使用更大的图片。</translation>
    </message>
    <message>
        <source>The web page %1 could not be opened: no web browser could be started.</source>
        <translation>无法打开网页 %1：无法启动网页浏览器。</translation>
    </message>
    <message>
        <source>Stopped reading</source>
        <translation>停止读取</translation>
    </message>
    <message>
        <source>The printer took nothing for %1 s.</source>
        <translation>打印机在 %1 秒内没有接收任何数据。</translation>
    </message>
    <message>
        <source>it kept changing while it was copied</source>
        <translation>复制过程中文件不断变化</translation>
    </message>
    <message>
        <source>(the part at X %1 to %2 mm, Y %3 to %4 mm)</source>
        <translation>（X %1 至 %2 mm、Y %3 至 %4 mm 处的部分）</translation>
    </message>
    <message>
        <source>Between %1 and %2 mm the parts above stand on supports alone.</source>
        <translation>%1 mm 到 %2 mm 之间，其上方的部分仅立于支撑之上。</translation>
    </message>
    <message>
        <source>Nothing of %3 is printed between %1 and %2 mm; the parts above stand on supports alone.</source>
        <translation>%3 在 %1 mm 到 %2 mm 之间没有打印任何内容；其上方的部分仅立于支撑之上。</translation>
    </message>
    <message>
        <source>The purge line at Y %1 mm, from X %2 to %3 mm, runs under what the first layer prints, and would along the other edge of the plate too: the first layer prints over it. Move the models away from the front or back edge of the plate.</source>
        <translation>位于 Y %1 mm、X %2 至 %3 mm 的清洗线从第一层打印内容的下方经过，沿平台另一侧边缘也是如此：第一层会打印在它上面。请将模型移离平台的前边缘或后边缘。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was given up: a model it was chosen for is no longer on the platform.</source>
        <translation>未执行“%1”：所选的模型已不在平台上。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was given up: a model it was chosen for was changed meanwhile.</source>
        <translation>未执行“%1”：所选的模型在此期间已被更改。</translation>
    </message>
    <message>
        <source>%1 cannot be found: it was moved or deleted since it was last opened.</source>
        <translation>找不到 %1：该文件自上次打开后已被移动或删除。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was given up: the platform was changed meanwhile.</source>
        <translation>未执行“%1”：平台在此期间已被更改。</translation>
    </message>
</context>
<context>
    <name>extruder</name>
    <message>
        <source>Right Cooling Temperature</source>
        <translation>右喷头冷却温度</translation>
    </message>
    <message>
        <source>Left Cooling Temperature</source>
        <translation>左喷头冷却温度</translation>
    </message>
</context>
<context>
    <name>material</name>
    <message>
        <source>Custom Material</source>
        <translation>自定义材料</translation>
    </message>
    <message>
        <source>Conductive PLA</source>
        <translation>导电 PLA</translation>
    </message>
    <message>
        <source>Flexible Filament</source>
        <translation>柔性耗材</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>木质</translation>
    </message>
</context>
<context>
    <name>motor</name>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
</context>
<context>
    <name>quality</name>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>精细</translation>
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
        <translation>边距</translation>
    </message>
</context>
<context>
    <name>roll</name>
    <message>
        <source>Forward</source>
        <translation>正转</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反转</translation>
    </message>
</context>
<context>
    <name>temp</name>
    <message>
        <source>Extruder Current</source>
        <translation>喷头当前</translation>
    </message>
    <message>
        <source>Extruder Target</source>
        <translation>喷头目标</translation>
    </message>
    <message>
        <source>Right Current</source>
        <translation>右喷头当前</translation>
    </message>
    <message>
        <source>Right Target</source>
        <translation>右喷头目标</translation>
    </message>
    <message>
        <source>Left Current</source>
        <translation>左喷头当前</translation>
    </message>
    <message>
        <source>Left Target</source>
        <translation>左喷头目标</translation>
    </message>
    <message>
        <source>Platform Current</source>
        <translation>平台当前</translation>
    </message>
    <message>
        <source>Platform Target</source>
        <translation>平台目标</translation>
    </message>
</context>
<context>
    <name>tip</name>
    <message>
        <source>Extruder&apos;s temperature during printing.</source>
        <translation>打印时喷头的温度。</translation>
    </message>
    <message>
        <source>Appropriate temperature of build plate can improve adhesion and help
large models avoid warping.</source>
        <translation>合适的打印平台温度可以提高附着力，
帮助大模型避免翘曲。</translation>
    </message>
    <message>
        <source>The setting time for maintaining heat balance before starting printing,
when set to 0, the printer starts printing immediately when the get the
purpose tempurature.</source>
        <translation>开始打印前保持热平衡的设定时间。
设为 0 时，打印机在达到目标温度后
立即开始打印。</translation>
    </message>
    <message>
        <source>Set printing temperature according to different layers for better quality.</source>
        <translation>按不同的层设置打印温度，以获得更好的质量。</translation>
    </message>
    <message>
        <source>Select modules needed to control temperature when added, it will get work
during printing.</source>
        <translation>选择需要控制温度的模块，添加后将在
打印过程中生效。</translation>
    </message>
    <message>
        <source>Include selected temperature control start layer.</source>
        <translation>包含所选温度控制的起始层。</translation>
    </message>
    <message>
        <source>Include selected temperature control end layer.</source>
        <translation>包含所选温度控制的结束层。</translation>
    </message>
    <message>
        <source>Thickness of each layer. The less thickness of layers, the more time
will be used and the better model will be printed.</source>
        <translation>每层的厚度。层越薄，打印所需时间越长，
模型打印效果越好。</translation>
    </message>
    <message>
        <source>When printed with thinner layers, comparative thicker bottom layer
could improve adhesion and tolerance for non-perfect build plates.</source>
        <translation>使用较薄的层打印时，相对较厚的首层
可以提高附着力，并更好地适应不平整的打印平台。</translation>
    </message>
    <message>
        <source>Base speed at which extruder moves during extrusion, which is the base
value of subsequent speeds counting.</source>
        <translation>挤出时喷头移动的基础速度，
是计算后续各项速度的基准值。</translation>
    </message>
    <message>
        <source>Speed at which extruder moves when not extruding filament.</source>
        <translation>不挤出耗材时喷头移动的速度。</translation>
    </message>
    <message>
        <source>The minimum movement speed during extrusion.</source>
        <translation>挤出时的最低移动速度。</translation>
    </message>
    <message>
        <source>To limit the print speed of first layer, which will help with adhesion.
When enabling Raft, this limit will not apply.</source>
        <translation>限制首层的打印速度，有助于提高附着力。
启用筏层时，此限制不生效。</translation>
    </message>
    <message>
        <source>To limit the travel speed of first layer, which will help with adhesion.
When enabling Raft, this limit will not apply.</source>
        <translation>限制首层的空驶速度，有助于提高附着力。
启用筏层时，此限制不生效。</translation>
    </message>
    <message>
        <source>Slow down first few layers settings, improve successful rate; If you set
the option to 3 layers, 3 0mm/s, the speed at the layer 2 to layer 4 will
be 30mm/s The first layer is not controlled by the command; When
setting to 0, the command would not take effect.</source>
        <translation>前几层减速设置，可提高打印成功率。例如设为
3 层、30mm/s，则第 2 层到第 4 层的速度为
30mm/s。首层不受此设置控制；
设为 0 时，此设置不生效。</translation>
    </message>
    <message>
        <source>When enabling &quot;Slow down for overhangs&quot;, extrusion lines of the wall 
will be divided into several groups according to different overhang degrees. 
And lines with different overhang degrees will be mapped to different printing speeds.</source>
        <translation>启用“悬垂减速”后，外壁的挤出线条 
会按悬垂程度分为若干组， 
不同悬垂程度的线条使用不同的打印速度。</translation>
    </message>
    <message>
        <source>Length of filament to be pulled back into nozzle before extruder
traveling or changing, which help prevent from stringing and oozing.</source>
        <translation>喷头空驶或切换前回抽到喷嘴内的耗材长度，
有助于防止拉丝和漏料。</translation>
    </message>
    <message>
        <source>Used to reduce retraction, but stringing appears easily on top solid layer.
Choose &quot;No&quot; to avoid the issue.</source>
        <translation>用于减少回抽次数，但顶部实心层容易出现拉丝。
选择“否”可避免此问题。</translation>
    </message>
    <message>
        <source>Number of paths superimposed for building the shell, more paths make thicker shell.</source>
        <translation>构成外壳的路径叠加数，路径越多外壳越厚。</translation>
    </message>
    <message>
        <source>The maximum allowed overlap for perimeters inside a thin wall.</source>
        <translation>薄壁内部轮廓之间允许的最大重叠量。</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing outer-most perimeter.</source>
        <translation>打印最外层轮廓的速度，以基础打印速度的百分比表示。</translation>
    </message>
    <message>
        <source>To limit the print speed of outer-most perimeter.</source>
        <translation>限制最外层轮廓的打印速度。</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing inner perimeters
which is visible when print done.</source>
        <translation>打印完成后可见的内层轮廓的打印速度，
以基础打印速度的百分比表示。</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing inner perimeters
which is invisible when print done.</source>
        <translation>打印完成后不可见的内层轮廓的打印速度，
以基础打印速度的百分比表示。</translation>
    </message>
    <message>
        <source>Determines the rule of selecting layer start points.</source>
        <translation>决定各层起始点的选择规则。</translation>
    </message>
    <message>
        <source>All layer start points are aligned as close as possible to specified XY location.</source>
        <translation>所有层的起始点尽量对齐到靠近指定 XY 位置处。</translation>
    </message>
    <message>
        <source>Priority use &quot;inner recess point&quot; as the start point, or use
&quot;closest to specific location&quot; as the start point.</source>
        <translation>优先使用“内凹点”作为起始点，否则使用
“最靠近指定位置”的点作为起始点。</translation>
    </message>
    <message>
        <source>Layer start points are randomly distributed all over the model.</source>
        <translation>各层起始点随机分布在整个模型上。</translation>
    </message>
    <message>
        <source>X-coordinate where all layer start points are aligned.</source>
        <translation>所有层起始点对齐的 X 坐标。</translation>
    </message>
    <message>
        <source>Y-coordinate where all layer start points are aligned.</source>
        <translation>所有层起始点对齐的 Y 坐标。</translation>
    </message>
    <message>
        <source>Allow to adjust start points location when needed, which select
a location as start point except &quot;closest to specific location&quot;.
Suggest to select &quot;No&quot; when printing upright reliefs.</source>
        <translation>允许在需要时调整起始点位置，可选择
“最靠近指定位置”以外的位置作为起始点。
打印直立浮雕时建议选择“否”。</translation>
    </message>
    <message>
        <source>Number of solid layers on the upper surface of model.</source>
        <translation>模型上表面的实心层数。</translation>
    </message>
    <message>
        <source>Number of solid layers on the under surface of model.</source>
        <translation>模型下表面的实心层数。</translation>
    </message>
    <message>
        <source>Determines the interior solidity of the model.</source>
        <translation>决定模型内部的实心程度。</translation>
    </message>
    <message>
        <source>Determines the infill pattern for the interior of model. Hexagon infill is with the
highest strength while line infill is with the shortest print time. Triangle infill takes
slightly more time than line infill, but with more cohesiveness between layers.</source>
        <translation>决定模型内部的填充图案。六边形填充强度最高，
直线填充打印时间最短。三角形填充比直线填充
稍费时间，但层间结合更牢固。</translation>
    </message>
    <message>
        <source>
3D Infill is a 3D spiral infill shape, generally used when infilling density is lower,
and it is recommended to turn off combined infill function.</source>
        <translation>
3D 填充是一种三维螺旋填充形状，一般在填充密度较低时使用，
并建议关闭合并填充功能。</translation>
    </message>
    <message>
        <source>The infill path direction of first layer (each triangle infill layer
has same path direction).</source>
        <translation>首层的填充路径方向（三角形填充的
每层路径方向相同）。</translation>
    </message>
    <message>
        <source>The angle between two adjacent infill layers path.</source>
        <translation>相邻两层填充路径之间的夹角。</translation>
    </message>
    <message>
        <source>Percentage of extrusion width that will overlap between infill and perimeters.</source>
        <translation>填充与轮廓之间重叠的挤出宽度百分比。</translation>
    </message>
    <message>
        <source>It can be used to print the single layer model without seams. Under this circumstance,
the number of perimeter shells is constant to be 1, the density of infill is constant to be
0, and the number of top solid layers is default to be 0.</source>
        <translation>可用于无接缝地打印单层模型。此时
外壳层数固定为 1，填充密度固定为 0，
顶部实心层数默认为 0。</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing top and bottom solid infill.</source>
        <translation>打印顶部和底部实心填充的速度，以基础打印速度的百分比表示。</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing interior infill.</source>
        <translation>打印内部填充的速度，以基础打印速度的百分比表示。</translation>
    </message>
    <message>
        <source>This option allows to combine the overlapped infill to speed up printing.
After combined, infill will be thicker while the thickness of perimeter keeps
unchanged. And the combined layer height of Solid Infill is suggested not
more than 0.2mm.</source>
        <translation>此选项可合并重叠的填充以加快打印。
合并后填充变厚，而轮廓厚度保持不变。
建议实心填充合并后的层高
不超过 0.2mm。</translation>
    </message>
    <message>
        <source>This option allows to combine the overlapped infill to speed up printing.
After combined, infill will be thicker while the thickness of perimeter keeps
unchanged. And the combined layer height of Sparse Infill is suggested not
more than 0.36mm.</source>
        <translation>此选项可合并重叠的填充以加快打印。
合并后填充变厚，而轮廓厚度保持不变。
建议稀疏填充合并后的层高
不超过 0.36mm。</translation>
    </message>
    <message>
        <source>When printing area of an layer is smaller than the threshold area, Quovin 3D Slicer
will not do the combined infilling in this layer, to increase the printing time of
this layer and make sure filament has cooled down before printing next layer.</source>
        <translation>当某层的打印面积小于阈值面积时，Quovin 3D Slicer
不会在该层合并填充，以增加该层的打印时间，
确保打印下一层前耗材已经冷却。</translation>
    </message>
    <message>
        <source>At regular intervals layer, force several solid layers to make model more
solid. 0 means not activated.</source>
        <translation>每隔固定层数，强制打印若干实心层，使模型更加
坚固。0 表示不启用。</translation>
    </message>
    <message>
        <source>The number of solid layers force added.</source>
        <translation>强制添加的实心层数。</translation>
    </message>
    <message>
        <source>Add adding infill layer control command, which is helpful for strengthening
intensity of materials partly according to the need of model design. Infill flowrate
control has specific setted flowrate from start layer to end layer.</source>
        <translation>添加填充层控制命令，有助于根据模型设计的需要
局部增强材料强度。填充流量控制在起始层到
结束层之间使用指定的流量。</translation>
    </message>
    <message>
        <source>Increase the infill density for model reinforcement when the area or width
is smaller than the set value.</source>
        <translation>当区域面积或宽度小于设定值时，提高填充密度
以加强模型。</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing linear supports.</source>
        <translation>打印线状支撑的速度，以基础打印速度的百分比表示。</translation>
    </message>
    <message>
        <source>Determines the minimum horizontal space between model and supports,
which makes supports easier to be removed.</source>
        <translation>决定模型与支撑之间的最小水平间距，
使支撑更容易去除。</translation>
    </message>
    <message>
        <source>Determines the vertical space between model and supports, which makes
supports easier to be removed.</source>
        <translation>决定模型与支撑之间的垂直间距，
使支撑更容易去除。</translation>
    </message>
    <message>
        <source>Determines the vertical space between Raft and supports, which makes
supports easier to remove.</source>
        <translation>决定筏层与支撑之间的垂直间距，
使支撑更容易去除。</translation>
    </message>
    <message>
        <source>Set path shape of linear support, polyline-shaped path is more beneficial for
support removal while grid-shaped path support structure is more stable.</source>
        <translation>设置线状支撑的路径形状。折线路径更便于去除支撑，
而网格路径的支撑结构更稳定。</translation>
    </message>
    <message>
        <source>Set support path density, the larger path density makes more stable
support, but longer printing time and more filament consumption as well.</source>
        <translation>设置支撑路径密度。路径密度越大支撑越稳定，
但打印时间越长，耗材消耗也越多。</translation>
    </message>
    <message>
        <source>Determines the space between adjacent support paths. Smaller space give finer
surface supported, but take more time to print and against to supports removing.</source>
        <translation>决定相邻支撑路径之间的间距。间距越小，被支撑的表面越精细，
但打印时间越长，支撑也越难去除。</translation>
    </message>
    <message>
        <source>The angle between support printing path and the first layer infill printing path.</source>
        <translation>支撑打印路径与首层填充打印路径之间的夹角。</translation>
    </message>
    <message>
        <source>Setting higher thickness to get the more solid support, while lower thickness
result in easy-remove support.</source>
        <translation>厚度越大支撑越坚固，厚度越小
支撑越容易去除。</translation>
    </message>
    <message>
        <source>Solid top of linear supports will improve printing quality of interface between
model and supports, but makes supports harder to remove.</source>
        <translation>线状支撑的顶部实心层可提高模型与支撑接触面的打印质量，
但支撑更难去除。</translation>
    </message>
    <message>
        <source>Extend the supports horizontally to avoid the lack of supports at the edge of the model.</source>
        <translation>水平扩展支撑，避免模型边缘缺少支撑。</translation>
    </message>
    <message>
        <source>Print ountline of line support region or not? Print outline to aviod the problem
of incomplete region with line support, otherwise it is better to strip support.</source>
        <translation>是否打印线状支撑区域的轮廓？打印轮廓可避免
线状支撑区域不完整的问题，不打印则支撑更容易剥离。</translation>
    </message>
    <message>
        <source>The addition of a support base plate helps stabilize support printing.</source>
        <translation>添加支撑底板有助于稳定打印支撑。</translation>
    </message>
    <message>
        <source>The greater the density of the bottom valve, the stronger and stronger it takes, the longer the printing time required.</source>
        <translation>底部密度越大，支撑越牢固，所需的打印时间也越长。</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing treelike support.</source>
        <translation>打印树状支撑的速度，以基础打印速度的百分比表示。</translation>
    </message>
    <message>
        <source>Number of paths superimposed for building treelike support shell.
More paths will generate a thicker skin.</source>
        <translation>构成树状支撑外壳的路径叠加数。
路径越多外皮越厚。</translation>
    </message>
    <message>
        <source>Auto setup Z Hop parameters. Lift the extruder or lower the platform
when the extruder is traveling, to avoid the tree support from being
knocked down by the extruder.</source>
        <translation>自动设置 Z 抬升参数。
喷头空驶时抬升喷头或降低平台，
避免树状支撑被喷头撞倒。</translation>
    </message>
    <message>
        <source>Creates a raft below the model which can help with adhesion and tolerance for non-perfect build plates.</source>
        <translation>在模型下方创建筏层，有助于提高附着力并适应不平整的打印平台。</translation>
    </message>
    <message>
        <source>Raft offset from the outline of the model&apos;s first layer.</source>
        <translation>筏层相对于模型首层轮廓的偏移量。</translation>
    </message>
    <message>
        <source>Determines the vertical space between model and raft, which makes raft easier to be removed.</source>
        <translation>决定模型与筏层之间的垂直间距，使筏层更容易去除。</translation>
    </message>
    <message>
        <source>Set the extrusion ratio for the first layer; the higher the extrusion ratio,
the better the first layer and the more difficult for the raft to be removed.</source>
        <translation>设置筏层上方首层的挤出比例。挤出比例越高，
首层效果越好，但筏层越难去除。</translation>
    </message>
    <message>
        <source>Limits the print speed of the first layer above raft to make models stick to raft better.</source>
        <translation>限制筏层上方首层的打印速度，使模型更好地粘在筏层上。</translation>
    </message>
    <message>
        <source>Higher bottom layer height will improve adhesion for non-perfect build plates.
When build plate temperature is high, the thicker raft also has better insulation.</source>
        <translation>较高的底层层高可以提高在不平整打印平台上的附着力。
打印平台温度较高时，较厚的筏层隔热效果也更好。</translation>
    </message>
    <message>
        <source>Wider bottom path width makes it easier to paste raft to the build plate,
but the wider path requires the lower printing speed.</source>
        <translation>底层路径越宽，筏层越容易粘在打印平台上，
但路径越宽，打印速度就需要越低。</translation>
    </message>
    <message>
        <source>The higher filling density, the more stable the raft will paste to build
plate, the longer printing time.</source>
        <translation>填充密度越高，筏层粘在打印平台上越稳固，
打印时间也越长。</translation>
    </message>
    <message>
        <source>The higher layer height, the wider extrusion, the slower printing speed
should be chosen, or extruder will not be able to extrusion in time.</source>
        <translation>层高越高、挤出越宽，应选择越慢的打印速度，
否则喷头来不及挤出。</translation>
    </message>
    <message>
        <source>The thickness of middle raft (transition layers).</source>
        <translation>中间筏层（过渡层）的厚度。</translation>
    </message>
    <message>
        <source>The layers of middle raft (transition layers).</source>
        <translation>中间筏层（过渡层）的层数。</translation>
    </message>
    <message>
        <source>The lower printing speed, the easier to paste transition layer on bottom layer,
the more printing time it will take.</source>
        <translation>打印速度越低，过渡层越容易粘在底层上，
所需打印时间也越长。</translation>
    </message>
    <message>
        <source>The thickness of raft top solid layers.</source>
        <translation>筏层顶部实心层的厚度。</translation>
    </message>
    <message>
        <source>The layers of top raft, when build plate temperature is higher than %1,
it is recommended to print more layers to improve the thermal insulation.</source>
        <translation>顶部筏层的层数。打印平台温度高于 %1 时，
建议多打印几层以提高隔热效果。</translation>
    </message>
    <message>
        <source>The lower speed, the better surface finish the top raft will have, the
longer printing time.</source>
        <translation>速度越低，顶部筏层的表面越光滑，
打印时间也越长。</translation>
    </message>
    <message>
        <source>Print an extra extrusion path before model printing for stable extrusion later.</source>
        <translation>打印模型前先打印一条额外的挤出路径，使之后的挤出更稳定。</translation>
    </message>
    <message>
        <source>Determines the spacing between pre-extrusion path and the outline of the model&apos;s first layer.</source>
        <translation>决定预挤出路径与模型首层轮廓之间的间距。</translation>
    </message>
    <message>
        <source>Determines the length of pre-extrusion path.</source>
        <translation>决定预挤出路径的长度。</translation>
    </message>
    <message>
        <source>Speed at which the filament is pre-extruded.</source>
        <translation>预挤出耗材的速度。</translation>
    </message>
    <message>
        <source>Creates a wall around the model to scrape oozing from the idle extruder.
It&apos;s suggested to enable in dual extrusion printing.</source>
        <translation>在模型周围创建一圈墙，用于刮除闲置喷头的漏料。
建议在双喷头打印时启用。</translation>
    </message>
    <message>
        <source>Number of paths superimposed for building wall. More paths will
generate a higher strength wall but take more print time.</source>
        <translation>构成擦料墙的路径叠加数。路径越多，
擦料墙强度越高，但打印时间越长。</translation>
    </message>
    <message>
        <source>Determines the spacing between model and wall.</source>
        <translation>决定模型与擦料墙之间的间距。</translation>
    </message>
    <message>
        <source>Speed at which the wall is printed.</source>
        <translation>打印擦料墙的速度。</translation>
    </message>
    <message>
        <source>Expand the outline of model&apos;s bottom layers to a Brim which helps
anchor the edges of the model to the plate to avoid warping.</source>
        <translation>将模型底层轮廓向外扩展为裙边，
帮助模型边缘固定在平台上，防止翘曲。</translation>
    </message>
    <message>
        <source>The contact area between the model and the build plate. If the data
lower than this value, birm will be added automatically.</source>
        <translation>模型与打印平台之间的接触面积。如果接触面积
小于此值，将自动添加裙边。</translation>
    </message>
    <message>
        <source>The width of Brim, the wider brim is, the more stable it will be
the longer it will take.</source>
        <translation>裙边的宽度。裙边越宽越稳固，
但所需时间越长。</translation>
    </message>
    <message>
        <source>A smaller gap can improve the connection strength while
a larger gap will make disassembling easier.</source>
        <translation>间隙越小连接强度越高，
间隙越大越容易拆除。</translation>
    </message>
    <message>
        <source>The more layer of Brim the better anchoring the edges of the model,
the harder to remove.</source>
        <translation>裙边层数越多，模型边缘固定得越牢，
但越难去除。</translation>
    </message>
    <message>
        <source>Speed at which the Brim is printed.</source>
        <translation>打印裙边的速度。</translation>
    </message>
    <message>
        <source>The width of extrusion path. The default value is 0.4mm which equals the diameter of nozzle.</source>
        <translation>挤出路径的宽度。默认值为 0.4mm，等于喷嘴直径。</translation>
    </message>
    <message>
        <source>Determines the extrusion path resolution when model is over-detailed. The bigger the value is,
the lower path coordinate resolution is. However, the extrusion precision will be higher.</source>
        <translation>决定模型细节过多时挤出路径的分辨率。值越大，
路径坐标分辨率越低，但挤出精度越高。</translation>
    </message>
    <message>
        <source>Extrusion multiplier for all extrusion movements.</source>
        <translation>所有挤出动作的挤出倍率。</translation>
    </message>
    <message>
        <source>Extrusion multiplier for the first layer extrusion movement.</source>
        <translation>首层挤出动作的挤出倍率。</translation>
    </message>
    <message>
        <source>Go over the top surface one additional time, but this time extruding very
little material. This is meant to melt the plastic on top further, creating a
smoother surface. The pressure is the nozzle chamber is kept high so that
the creases in the surface are filled with material.</source>
        <translation>再次经过顶部表面，但这次只挤出极少量
材料，使顶部的塑料进一步熔化，形成
更光滑的表面。喷嘴腔内保持较高压力，
使表面的褶皱被材料填满。</translation>
    </message>
    <message>
        <source>Randomly jitter while printing the outer wall, so that the surface has a
rough and fuzzy look.</source>
        <translation>打印外壁时随机抖动，使表面
呈现粗糙的绒毛质感。</translation>
    </message>
    <message>
        <source>Jitter only the parts&apos; outlines ans not the parts&apos; holes.</source>
        <translation>只抖动零件的外轮廓，不抖动零件的孔。</translation>
    </message>
    <message>
        <source>The width within which to jitter, It&apos;s advised to keep this below the outer
wall width, since the inner walls are unaltered.</source>
        <translation>抖动的宽度范围。由于内壁不变，建议
将此值保持在外壁宽度以下。</translation>
    </message>
    <message>
        <source>The average distance between the random points introduced on each line segment.
Note that the original points of the polygon are discarded, so a high smoothness
results in a reduction of the resolution, This value must be higher than half the Fuzzy
Skin Thickness.</source>
        <translation>每条线段上引入的随机点之间的平均距离。
注意多边形的原始点会被舍弃，因此平滑度越高
分辨率越低。此值必须大于绒毛表面
厚度的一半。</translation>
    </message>
    <message>
        <source>This parameter refers to the nozzle&apos;s ability to extrude material in a given time.
Different materials have different parameters, and higher extrusion rates
allow for higher printing speeds.</source>
        <translation>此参数表示喷嘴在单位时间内挤出材料的能力。
不同材料的参数不同，挤出速率越高，
可用的打印速度越高。</translation>
    </message>
    <message>
        <source>Set up the time to turn on the cooling fan.</source>
        <translation>设置冷却风扇开启的时机。</translation>
    </message>
    <message>
        <source>You can set different fan speed based on the different layer structure. Setting
air flow according to different model structure, improving cooling quality.</source>
        <translation>可根据不同的层结构设置不同的风扇转速。
按模型结构设置风量，提高冷却效果。</translation>
    </message>
    <message>
        <source>Set the status of cooling fan on the printer backboard.</source>
        <translation>设置打印机后背板上冷却风扇的状态。</translation>
    </message>
    <message>
        <source>When the print area of one layer is less than the area threshold, printer will
slow down to ensure enough time for filament cooling.</source>
        <translation>当某层的打印面积小于面积阈值时，打印机会
减速，以确保耗材有足够的冷却时间。</translation>
    </message>
    <message>
        <source>When the print area of one layer is less than the area threshold, printer will
delay printing to ensure enough time for filament cooling. Printer doesn&apos;t
delay printing for filament cooling if the Delay Area Threshold is 0.</source>
        <translation>当某层的打印面积小于面积阈值时，打印机会
延时打印，以确保耗材有足够的冷却时间。
延时面积阈值为 0 时，不会为冷却耗材而延时。</translation>
    </message>
    <message>
        <source>The maximum delay time for filament cooling.</source>
        <translation>为冷却耗材而延时的最长时间。</translation>
    </message>
    <message>
        <source>Compensation model %1 axis size, set positive to enlarge height
and set negative to reduce height.</source>
        <translation>补偿模型 %1 轴尺寸，设为正值放大高度，
设为负值缩小高度。</translation>
    </message>
    <message>
        <source>Adjust extrusion paths to compensate printing error.</source>
        <translation>调整挤出路径以补偿打印误差。</translation>
    </message>
    <message>
        <source>Adjust the model&apos;s outer diameter, set positive to enlarge dimension
and set negative to shrink dimension.</source>
        <translation>调整模型的外径，设为正值增大尺寸，
设为负值减小尺寸。</translation>
    </message>
    <message>
        <source>Adjust the model&apos;s inner diameter, set positive to enlarge dimension
and set negative to shrink dimension.</source>
        <translation>调整模型的内径，设为正值增大尺寸，
设为负值减小尺寸。</translation>
    </message>
    <message>
        <source>Speed at which the Wiping Tower is printed.</source>
        <translation>打印擦料塔的速度。</translation>
    </message>
    <message>
        <source>Using the bottom up branch of Post to support model, it&apos;s suited to
support the irregular surface, less filament consumption.</source>
        <translation>使用自下而上分枝的支柱支撑模型，适合
支撑不规则表面，耗材消耗较少。</translation>
    </message>
    <message>
        <source>Using pillar to identify the support area, those area will generate
linear supports after slice done, it&apos;s suited to support flat surface
with large area, more filament consumption.</source>
        <translation>使用柱体标识支撑区域，切片完成后这些区域
将生成线状支撑，适合支撑大面积的平面，
耗材消耗较多。</translation>
    </message>
    <message>
        <source>The parameters used to judge whether the model surface need to generate
the supports. The higher the value, the less the supports.</source>
        <translation>用于判断模型表面是否需要生成支撑的参数。
值越大，支撑越少。</translation>
    </message>
    <message>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation>支撑柱的直径。直径越大
支撑越牢固，但越难去除。</translation>
    </message>
    <message>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation>底部支柱的直径。底座直径越大，支撑越容易
粘在打印平台上，但越难去除。</translation>
    </message>
    <message>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation>支撑底部加粗部分的高度。底座越高，
支撑底部越牢固，但越难去除。</translation>
    </message>
    <message>
        <source>Used to identify the widen of the support area of the pillar, the smaller
size of pillar the finer the area identification, the longer the time automatic
 support and slice, and against to manually add or delete.</source>
        <translation>用于标识柱体支撑区域的宽度。柱体尺寸越小，
区域标识越精细，自动支撑和切片的时间越长，
 也越不利于手动添加或删除。</translation>
    </message>
    <message>
        <source>Only create the supports contact with the build plate.</source>
        <translation>只生成与打印平台接触的支撑。</translation>
    </message>
    <message>
        <source>After finished cutting,the new model will be in their original position,
won&apos;t be shifted automatically anymore.</source>
        <translation>切割完成后，新模型将保持在原来的位置，
不再自动移动。</translation>
    </message>
    <message>
        <source>Optimized effect of tool path and shorten the span of tool path to
improve the effect of floating printing.</source>
        <translation>优化打印路径并缩短路径跨度，
以改善悬空部分的打印效果。</translation>
    </message>
    <message>
        <source>When the floating area is less than the specified threshold area,
bridge function is not available.</source>
        <translation>当悬空面积小于指定的阈值面积时，
桥接功能不生效。</translation>
    </message>
    <message>
        <source>The ratio of the bridge print speed to the reference speed.</source>
        <translation>桥接打印速度与参考速度的比例。</translation>
    </message>
    <message>
        <source>Lift the extruder or lower the platform when traveling to avoid
the extruder from bumping into the model.</source>
        <translation>空驶时抬升喷头或降低平台，
避免喷头撞到模型。</translation>
    </message>
    <message>
        <source>The height at which the extruder is lifted or the platform is
lowered when the extruder is traveling.</source>
        <translation>喷头空驶时喷头抬升或平台
下降的高度。</translation>
    </message>
    <message>
        <source>When the traveling distance is less than the specified value,
the Z Hop is not performed.</source>
        <translation>当空驶距离小于指定值时，
不执行 Z 抬升。</translation>
    </message>
    <message>
        <source>Print one model completely and then print the next one. It can reduce the stringing
caused by the nozzle moving back and forth between models.</source>
        <translation>完整打印一个模型后再打印下一个，可以减少
喷嘴在模型之间来回移动造成的拉丝。</translation>
    </message>
    <message>
        <source>Maximum distance from the nozzle center to the extruder border. 
In order to avoid the collision between the extruder and models, 
model spacing must be greater than this distance. If raft or brim
is enabled, the model spacing needs to be additionally increased 
by the maximum width of raft or brim.</source>
        <translation>从喷嘴中心到喷头边缘的最大距离。 
为避免喷头与模型碰撞， 
模型间距必须大于此距离。如果启用了筏层或裙边，
模型间距还需要再加上 
筏层或裙边的最大宽度。</translation>
    </message>
    <message>
        <source>The minimum distance from the bottom of the nozzle to the Y-axis screw. 
In order to avoid the collision between the gantry and models, only one
model is allowed to exceed this height.</source>
        <translation>从喷嘴底部到 Y 轴丝杆的最小距离。 
为避免龙门与模型碰撞，只允许一个
模型超过此高度。</translation>
    </message>
    <message>
        <source>Model File</source>
        <translation>模型文件</translation>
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
