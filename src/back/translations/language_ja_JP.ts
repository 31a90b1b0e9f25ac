<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Step up</source>
        <translation>上げる(&amp;S)</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>下げる(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>すべて選択(&amp;S)</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>色の選択</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>色相(&amp;E):</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>彩度(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>明度(&amp;V):</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>赤(&amp;R):</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>緑(&amp;G):</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>青(&amp;U):</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>アルファチャネル(&amp;L):</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>基本色(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>カスタム色(&amp;C)</translation>
    </message>
    <message>
        <source>Cursor at %1, %2, color: %3
Press ESC to cancel</source>
        <translation>カーソル位置 %1, %2、色: %3
Esc キーでキャンセル</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>カスタム色に追加(&amp;A)</translation>
    </message>
    <message>
        <source>Pick Screen Color</source>
        <translation>画面から色を取得</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>What&apos;s This?</source>
        <translation>この項目の説明</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 は既に存在します。
置き換えますか?</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
ファイルが見つかりません。
ファイル名が正しいか確認してください。</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>名前の変更(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>隠しファイルを表示(&amp;H)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>親フォルダー</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>一覧表示</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>詳細表示</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>ファイルの種類:</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>フォルダー:</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
フォルダーが見つかりません。
フォルダー名が正しいか確認してください。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>「%1」は書き込み禁止です。
それでも削除しますか?</translation>
    </message>
    <message>
        <source>Are sure you want to delete &apos;%1&apos;?</source>
        <translation>「%1」を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>フォルダーを削除できませんでした。</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>最近使った場所</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Find Directory</source>
        <translation>フォルダーの検索</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>表示 </translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新しいフォルダー</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>新しいフォルダー(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Choose</source>
        <translation>選択(&amp;C)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>ファイル名(&amp;N):</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>場所:</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>新しいフォルダーの作成</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>すべてのファイル (*.*)</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
</context>
<context>
    <name>count</name>
    <message>
        <source>Layers</source>
        <translation>レイヤー数</translation>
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
        <translation>Quovin 3D Slicer について</translation>
    </message>
    <message>
        <source>Quovin 3D Slicer</source>
        <translation>Quovin 3D Slicer</translation>
    </message>
    <message>
        <source>Connect All</source>
        <translation>すべて接続</translation>
    </message>
    <message>
        <source>Connect Machine</source>
        <translation>プリンターに接続</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>更新の確認</translation>
    </message>
    <message>
        <source>Control Panel</source>
        <translation>コントロールパネル</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>カット</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Weight Estimation</source>
        <translation>重量の見積もり</translation>
    </message>
    <message>
        <source>Convert image to stl</source>
        <translation>画像を STL に変換</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Machine Information</source>
        <translation>プリンター情報</translation>
    </message>
    <message>
        <source>Model Gallery</source>
        <translation>モデルギャラリー</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Multi-Machine Control</source>
        <translation>複数プリンターの制御</translation>
    </message>
    <message>
        <source>On Board Preferences</source>
        <translation>プリンター本体の設定</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Reset Motherboard Completely</source>
        <translation>マザーボードの完全リセット</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>Save New Profile</source>
        <translation>新しいプロファイルの保存</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>スケール</translation>
    </message>
    <message>
        <source>Select a file for loading</source>
        <translation>読み込むファイルの選択</translation>
    </message>
    <message>
        <source>Select type of Machine</source>
        <translation>機種の選択</translation>
    </message>
    <message>
        <source>Select a path for saving file</source>
        <translation>保存先の選択</translation>
    </message>
    <message>
        <source>Select Current Connection</source>
        <translation>現在の接続の選択</translation>
    </message>
    <message>
        <source>Slice Information</source>
        <translation>スライス情報</translation>
    </message>
    <message>
        <source>Supports Options</source>
        <translation>サポートのオプション</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>ファームウェアの更新</translation>
    </message>
    <message>
        <source>Set View</source>
        <translation>視点の設定</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>プリント(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>新規プロジェクト</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>プロジェクトを保存</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>ファイルを読み込む...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>サンプル</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>最近使ったファイル</translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation>最近使ったファイルをクリア</translation>
    </message>
    <message>
        <source>Clear recent connections</source>
        <translation>最近の接続をクリア</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Empty Undo-Stack</source>
        <translation>元に戻す履歴を消去</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation>すべて自動配置</translation>
    </message>
    <message>
        <source>Align Models</source>
        <translation>モデルを整列</translation>
    </message>
    <message>
        <source>Mirror Models</source>
        <translation>モデルのミラー</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>X ミラー</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Y ミラー</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>Z ミラー</translation>
    </message>
    <message>
        <source>Repair Models</source>
        <translation>モデルを修復</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Wiping Tower</source>
        <translation>ワイプタワー</translation>
    </message>
    <message>
        <source>Disconnect All Connection</source>
        <translation>すべての接続を切断</translation>
    </message>
    <message>
        <source>Recent Connections</source>
        <translation>最近の接続</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>プリント</translation>
    </message>
    <message>
        <source>Machine Type</source>
        <translation>機種</translation>
    </message>
    <message>
        <source>Nozzle Size</source>
        <translation>ノズル径</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>透視投影</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>平行投影</translation>
    </message>
    <message>
        <source>Home View</source>
        <translation>ホーム視点</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>上面図</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>下面図</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>左側面図</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>右側面図</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>正面図</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>背面図</translation>
    </message>
    <message>
        <source>Show Model Outline</source>
        <translation>モデルの輪郭を表示</translation>
    </message>
    <message>
        <source>Show Model Slice Outline</source>
        <translation>モデルのスライス輪郭を表示</translation>
    </message>
    <message>
        <source>Show Steep Overhang</source>
        <translation>急なオーバーハングを表示</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>有効/無効</translation>
    </message>
    <message>
        <source>Set Overhang Threshold</source>
        <translation>オーバーハングのしきい値を設定</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>ヘルプの目次</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <source>Model Sharing</source>
        <translation>モデル共有</translation>
    </message>
    <message>
        <source>&amp;Homing</source>
        <translation>原点復帰(&amp;H)</translation>
    </message>
    <message>
        <source>Homing All</source>
        <translation>全軸を原点復帰</translation>
    </message>
    <message>
        <source>Homing X</source>
        <translation>X 軸を原点復帰</translation>
    </message>
    <message>
        <source>Homing Y</source>
        <translation>Y 軸を原点復帰</translation>
    </message>
    <message>
        <source>Homing Z</source>
        <translation>Z 軸を原点復帰</translation>
    </message>
    <message>
        <source>Center Selected Models</source>
        <translation>選択したモデルを中央に配置</translation>
    </message>
    <message>
        <source>Delete Selected Models</source>
        <translation>選択したモデルを削除</translation>
    </message>
    <message>
        <source>Copy Selected Models</source>
        <translation>選択したモデルをコピー</translation>
    </message>
    <message>
        <source>Select All Models</source>
        <translation>すべてのモデルを選択</translation>
    </message>
    <message>
        <source>Choose Right Extruder To Print</source>
        <translation>右エクストルーダーでプリント</translation>
    </message>
    <message>
        <source>Choose Left Extruder To Print</source>
        <translation>左エクストルーダーでプリント</translation>
    </message>
    <message>
        <source>Clear Platform</source>
        <translation>ベッドをクリア</translation>
    </message>
    <message>
        <source>Binding Models</source>
        <translation>モデルを結合</translation>
    </message>
    <message>
        <source>Unbinding Models</source>
        <translation>モデルの結合を解除</translation>
    </message>
    <message>
        <source>Split Model</source>
        <translation>モデルを分割</translation>
    </message>
    <message>
        <source>View</source>
        <translation>視点</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>On Platform</source>
        <translation>接地</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Start Cut</source>
        <translation>カット開始</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Send GCode</source>
        <translation>G-code を送信</translation>
    </message>
    <message>
        <source>Auto Supports</source>
        <translation>自動サポート</translation>
    </message>
    <message>
        <source>Clear Supports</source>
        <translation>サポートをクリア</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Center X</source>
        <translation>X 中央</translation>
    </message>
    <message>
        <source>Center Y</source>
        <translation>Y 中央</translation>
    </message>
    <message>
        <source>Center Z</source>
        <translation>Z 中央</translation>
    </message>
    <message>
        <source>Make current position zero</source>
        <translation>現在位置をゼロにする</translation>
    </message>
    <message>
        <source>LED Color</source>
        <translation>LED の色</translation>
    </message>
    <message>
        <source>Turn on</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Turn on LED</source>
        <translation>LED オン</translation>
    </message>
    <message>
        <source>Turn off LED</source>
        <translation>LED オフ</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>モデルを修復</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>モデルを削除</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
    <message>
        <source>Add Brim</source>
        <translation>ブリムを追加</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>設定を保存</translation>
    </message>
    <message>
        <source>Add Raft</source>
        <translation>ラフトを追加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>再スキャン</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>このバージョンをスキップ</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Start Slicing</source>
        <translation>スライス開始</translation>
    </message>
    <message>
        <source>Stop Slicing</source>
        <translation>スライス停止</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>通常モード</translation>
    </message>
    <message>
        <source>Duplicate Mode</source>
        <translation>複製モード</translation>
    </message>
    <message>
        <source>Mirror Mode</source>
        <translation>ミラーモード</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>Keep parts in place</source>
        <translation>パーツを元の位置に保持</translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation>推定プリント時間</translation>
    </message>
    <message>
        <source>Estimated Material</source>
        <translation>推定材料使用量</translation>
    </message>
    <message>
        <source>Estimated Material Right</source>
        <translation>推定材料使用量 (右)</translation>
    </message>
    <message>
        <source>Estimated Material Left</source>
        <translation>推定材料使用量 (左)</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>メートル</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>ビジー</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>待機中</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>予熱中</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>プリント中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>原点復帰中</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Converting image to stl...</source>
        <translation>画像を STL に変換中...</translation>
    </message>
    <message>
        <source>Cutting model...</source>
        <translation>モデルをカット中...</translation>
    </message>
    <message>
        <source>Generating support structures...</source>
        <translation>サポート構造を生成中...</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>ファイルを読み込み中</translation>
    </message>
    <message>
        <source>Clearing motherboard...</source>
        <translation>マザーボードをクリア中...</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>ファイルを保存中</translation>
    </message>
    <message>
        <source>Streaming printing file...</source>
        <translation>プリントファイルを転送中...</translation>
    </message>
    <message>
        <source>Sending firmware...</source>
        <translation>ファームウェアを送信中...</translation>
    </message>
    <message>
        <source>Slicing model...</source>
        <translation>モデルをスライス中...</translation>
    </message>
    <message>
        <source>Repairing model...</source>
        <translation>モデルを修復中...</translation>
    </message>
    <message>
        <source>Split model...</source>
        <translation>モデルを分割中...</translation>
    </message>
    <message>
        <source>Select Serial</source>
        <translation>シリアルポートの選択</translation>
    </message>
    <message>
        <source>IP Address (port)</source>
        <translation>IP アドレス (ポート)</translation>
    </message>
    <message>
        <source>(Occupied)</source>
        <translation>(使用中)</translation>
    </message>
    <message>
        <source>Occupied</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>Connect Failed</source>
        <translation>接続失敗</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Automatic Scan</source>
        <translation>自動スキャン</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Machine Detail</source>
        <translation>プリンターの詳細</translation>
    </message>
    <message>
        <source>Please wait for get file list.</source>
        <translation>ファイル一覧を取得しています。お待ちください。</translation>
    </message>
    <message>
        <source>File not obtained.</source>
        <translation>ファイルを取得できませんでした。</translation>
    </message>
    <message>
        <source>No machine connected,please connect first!</source>
        <translation>プリンターが接続されていません。先に接続してください。</translation>
    </message>
    <message>
        <source>Move To</source>
        <translation>移動先</translation>
    </message>
    <message>
        <source>Move To Top</source>
        <translation>先頭へ移動</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>グループを削除</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>グループ名の変更</translation>
    </message>
    <message>
        <source>Rename Machine</source>
        <translation>プリンター名の変更</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>新規グループ</translation>
    </message>
    <message>
        <source>Group Name</source>
        <translation>グループ名</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>材料の種類</translation>
    </message>
    <message>
        <source>Material Right</source>
        <translation>材料 (右)</translation>
    </message>
    <message>
        <source>Material Left</source>
        <translation>材料 (左)</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Extruder</source>
        <translation>エクストルーダー</translation>
    </message>
    <message>
        <source>Right Extruder</source>
        <translation>右エクストルーダー</translation>
    </message>
    <message>
        <source>Left Extruder</source>
        <translation>左エクストルーダー</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>ラフト</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>ワイプウォール</translation>
    </message>
    <message>
        <source>Brim</source>
        <translation>ブリム</translation>
    </message>
    <message>
        <source>Slice</source>
        <translation>スライス</translation>
    </message>
    <message>
        <source>Slice Profile</source>
        <translation>スライスプロファイル</translation>
    </message>
    <message>
        <source>Layer Height Mode</source>
        <translation>レイヤー高さモード</translation>
    </message>
    <message>
        <source>Fixed Layer Height</source>
        <translation>固定レイヤー高さ</translation>
    </message>
    <message>
        <source>Variable Layer Height</source>
        <translation>可変レイヤー高さ</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>レイヤー高さ</translation>
    </message>
    <message>
        <source>First Layer Height</source>
        <translation>初期レイヤー高さ</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>シェル</translation>
    </message>
    <message>
        <source>Perimeter Shells</source>
        <translation>外周シェル数</translation>
    </message>
    <message>
        <source>Top Solid Layers</source>
        <translation>上面ソリッドレイヤー数</translation>
    </message>
    <message>
        <source>Bottom Solid Layers</source>
        <translation>底面ソリッドレイヤー数</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>インフィル</translation>
    </message>
    <message>
        <source>Fill Density</source>
        <translation>インフィル密度</translation>
    </message>
    <message>
        <source>Fill Pattern</source>
        <translation>インフィルパターン</translation>
    </message>
    <message>
        <source>Combine Infill</source>
        <translation>インフィルの結合</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>ライン</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>六角形</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>3D Infill</source>
        <translation>3D インフィル</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Maximum shell speed above the support</source>
        <translation>サポート上のシェル最大速度</translation>
    </message>
    <message>
        <source>Maximum infill speed above the support</source>
        <translation>サポート上のインフィル最大速度</translation>
    </message>
    <message>
        <source>Print Speed</source>
        <translation>プリント速度</translation>
    </message>
    <message>
        <source>Travel Speed</source>
        <translation>移動速度</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>ベッド</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Automatch</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>常にオン</translation>
    </message>
    <message>
        <source>Always Off</source>
        <translation>常にオフ</translation>
    </message>
    <message>
        <source>ON (when first layer printed)</source>
        <translation>オン (1 層目のプリント後)</translation>
    </message>
    <message>
        <source>ON (while printing raft top)</source>
        <translation>オン (ラフト上面のプリント中)</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>Extruder Temperature</source>
        <translation>エクストルーダー温度</translation>
    </message>
    <message>
        <source>Right Extruder Temperature</source>
        <translation>右エクストルーダー温度</translation>
    </message>
    <message>
        <source>Left Extruder Temperature</source>
        <translation>左エクストルーダー温度</translation>
    </message>
    <message>
        <source>Platform Temperature</source>
        <translation>ベッド温度</translation>
    </message>
    <message>
        <source>Chamber Temperature</source>
        <translation>チャンバー温度</translation>
    </message>
    <message>
        <source>Chamber Preheat Time</source>
        <translation>チャンバー予熱時間</translation>
    </message>
    <message>
        <source>Temperature Control List</source>
        <translation>温度制御リスト</translation>
    </message>
    <message>
        <source>Control Module</source>
        <translation>制御対象</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>チャンバー</translation>
    </message>
    <message>
        <source>Start Layer</source>
        <translation>開始レイヤー</translation>
    </message>
    <message>
        <source>End Layer</source>
        <translation>終了レイヤー</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>割合</translation>
    </message>
    <message>
        <source>Slow Down First Few Layers</source>
        <translation>最初の数層を減速</translation>
    </message>
    <message>
        <source>First Few Layers Max Speed</source>
        <translation>最初の数層の最大速度</translation>
    </message>
    <message>
        <source>Slow Down For Overhangs</source>
        <translation>オーバーハングで減速</translation>
    </message>
    <message>
        <source>Enable &quot;Slow Down For Overhangs&quot;</source>
        <translation>「オーバーハングで減速」を有効化</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;75%</source>
        <translation>オーバーハング &gt;75% の最大速度</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;50%</source>
        <translation>オーバーハング &gt;50% の最大速度</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;25%</source>
        <translation>オーバーハング &gt;25% の最大速度</translation>
    </message>
    <message>
        <source>Maximum Speed When Overhang &gt;10%</source>
        <translation>オーバーハング &gt;10% の最大速度</translation>
    </message>
    <message>
        <source>Maximum Speed When Enable Overhang Infill</source>
        <translation>オーバーハングインフィルの最大速度</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>加速度</translation>
    </message>
    <message>
        <source>Default Acceleration</source>
        <translation>既定の加速度</translation>
    </message>
    <message>
        <source>Exterior Shell Acceleration</source>
        <translation>外側シェルの加速度</translation>
    </message>
    <message>
        <source>Interior Shell Acceleration</source>
        <translation>内側シェルの加速度</translation>
    </message>
    <message>
        <source>Solid Infill Acceleration</source>
        <translation>ソリッドインフィルの加速度</translation>
    </message>
    <message>
        <source>Sparse Infill Acceleration</source>
        <translation>スパースインフィルの加速度</translation>
    </message>
    <message>
        <source>Travel Acceleration</source>
        <translation>移動の加速度</translation>
    </message>
    <message>
        <source>Retract Speed</source>
        <translation>リトラクション速度</translation>
    </message>
    <message>
        <source>Right Retract Speed</source>
        <translation>右リトラクション速度</translation>
    </message>
    <message>
        <source>Left Retract Speed</source>
        <translation>左リトラクション速度</translation>
    </message>
    <message>
        <source>Extrude Speed</source>
        <translation>押し戻し速度</translation>
    </message>
    <message>
        <source>Right Extrude Speed</source>
        <translation>右押し戻し速度</translation>
    </message>
    <message>
        <source>Left Extrude Speed</source>
        <translation>左押し戻し速度</translation>
    </message>
    <message>
        <source>Extra Restart Length</source>
        <translation>再開時の追加押出し量</translation>
    </message>
    <message>
        <source>Right Extra Restart Length</source>
        <translation>右の再開時追加押出し量</translation>
    </message>
    <message>
        <source>Left Extra Restart Length</source>
        <translation>左の再開時追加押出し量</translation>
    </message>
    <message>
        <source>Retraction While Switch Extruder</source>
        <translation>エクストルーダー切替時のリトラクション</translation>
    </message>
    <message>
        <source>Infill Density Control</source>
        <translation>インフィル密度の制御</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement</source>
        <translation>小面積部のインフィル強化</translation>
    </message>
    <message>
        <source>Enable Small Area Filling Reinforcement</source>
        <translation>小面積部のインフィル強化を有効化</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Threshold</source>
        <translation>小面積部強化のしきい値</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Width</source>
        <translation>小面積部強化の幅</translation>
    </message>
    <message>
        <source>Small Area Filling Reinforcement Density</source>
        <translation>小面積部強化の密度</translation>
    </message>
    <message>
        <source>Angle Between Model</source>
        <translation>モデルとの角度</translation>
    </message>
    <message>
        <source>Cooling Fan Control</source>
        <translation>冷却ファン制御</translation>
    </message>
    <message>
        <source>Right Cooling Fan Control</source>
        <translation>右冷却ファン制御</translation>
    </message>
    <message>
        <source>Left Cooling Fan Control</source>
        <translation>左冷却ファン制御</translation>
    </message>
    <message>
        <source>Cooling Fan Default Speed</source>
        <translation>冷却ファンの既定速度</translation>
    </message>
    <message>
        <source>Right Cooling Fan Default Speed</source>
        <translation>右冷却ファンの既定速度</translation>
    </message>
    <message>
        <source>Left Cooling Fan Default Speed</source>
        <translation>左冷却ファンの既定速度</translation>
    </message>
    <message>
        <source>Cooling Fan Control List</source>
        <translation>冷却ファン制御リスト</translation>
    </message>
    <message>
        <source>Right Cooling Fan Control List</source>
        <translation>右冷却ファン制御リスト</translation>
    </message>
    <message>
        <source>Left Cooling Fan Control List</source>
        <translation>左冷却ファン制御リスト</translation>
    </message>
    <message>
        <source>Back Fan Speed</source>
        <translation>背面ファン速度</translation>
    </message>
    <message>
        <source>Fan For Model Cooling</source>
        <translation>モデル冷却ファン</translation>
    </message>
    <message>
        <source>Speed of Model Cooling Fan</source>
        <translation>モデル冷却ファンの速度</translation>
    </message>
    <message>
        <source>Model Cooling Auxiliary Fan Control List</source>
        <translation>補助冷却ファン制御リスト</translation>
    </message>
    <message>
        <source>Cool Down Inactive Extruder</source>
        <translation>待機エクストルーダーの冷却</translation>
    </message>
    <message>
        <source>Heat up Ahead of Time</source>
        <translation>事前加熱時間</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Ironing</source>
        <translation>アイロニング</translation>
    </message>
    <message>
        <source>Enable Ironing</source>
        <translation>アイロニングを有効化</translation>
    </message>
    <message>
        <source>Fuzzy Skin</source>
        <translation>ファジースキン</translation>
    </message>
    <message>
        <source>Enable Fuzzy Skin</source>
        <translation>ファジースキンを有効化</translation>
    </message>
    <message>
        <source>Fuzzy Skin Outside Only</source>
        <translation>ファジースキンを外側のみ</translation>
    </message>
    <message>
        <source>Fuzzy Skin Thickness</source>
        <translation>ファジースキンの厚さ</translation>
    </message>
    <message>
        <source>Fuzzy Skin Point Dist</source>
        <translation>ファジースキンの点間隔</translation>
    </message>
    <message>
        <source>Linear Advance</source>
        <translation>リニアアドバンス</translation>
    </message>
    <message>
        <source>K Factor</source>
        <translation>K 係数</translation>
    </message>
    <message>
        <source>Right Extruder K Factor</source>
        <translation>右エクストルーダーの K 係数</translation>
    </message>
    <message>
        <source>Left Extruder K Factor</source>
        <translation>左エクストルーダーの K 係数</translation>
    </message>
    <message>
        <source>Maximum Flow Rate</source>
        <translation>最大流量</translation>
    </message>
    <message>
        <source>Material Shrinkage Compensation</source>
        <translation>材料収縮補正</translation>
    </message>
    <message>
        <source>X Compensation</source>
        <translation>X 補正</translation>
    </message>
    <message>
        <source>Y Compensation</source>
        <translation>Y 補正</translation>
    </message>
    <message>
        <source>Z Compensation</source>
        <translation>Z 補正</translation>
    </message>
    <message>
        <source>Z Offset</source>
        <translation>Z オフセット</translation>
    </message>
    <message>
        <source>Pause At Layers</source>
        <translation>指定レイヤーで一時停止</translation>
    </message>
    <message>
        <source>Pause Layers</source>
        <translation>一時停止レイヤー</translation>
    </message>
    <message>
        <source>Save As New</source>
        <translation>新規保存</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Profile Name</source>
        <translation>プロファイル名</translation>
    </message>
    <message>
        <source>Material Name</source>
        <translation>材料名</translation>
    </message>
    <message>
        <source>Material Density</source>
        <translation>材料密度</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Base Print Speed</source>
        <translation>基準プリント速度</translation>
    </message>
    <message>
        <source>Minimum Speed</source>
        <translation>最低速度</translation>
    </message>
    <message>
        <source>First Layer Maximum Speed</source>
        <translation>初期レイヤーの最大速度</translation>
    </message>
    <message>
        <source>First Layer Maximum Travel Speed</source>
        <translation>初期レイヤーの最大移動速度</translation>
    </message>
    <message>
        <source>Retraction</source>
        <translation>リトラクション</translation>
    </message>
    <message>
        <source>Retraction Length</source>
        <translation>リトラクション距離</translation>
    </message>
    <message>
        <source>Right Extruder Length</source>
        <translation>右エクストルーダーの距離</translation>
    </message>
    <message>
        <source>Right Extruder Speed</source>
        <translation>右エクストルーダーの速度</translation>
    </message>
    <message>
        <source>Left Extruder Length</source>
        <translation>左エクストルーダーの距離</translation>
    </message>
    <message>
        <source>Left Extruder Speed</source>
        <translation>左エクストルーダーの速度</translation>
    </message>
    <message>
        <source>Only Retract When Crossing Outline</source>
        <translation>輪郭を横切るときのみリトラクション</translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation>外周</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>厚さ</translation>
    </message>
    <message>
        <source>Shell Count</source>
        <translation>シェル数</translation>
    </message>
    <message>
        <source>Start Points</source>
        <translation>開始点</translation>
    </message>
    <message>
        <source>closest to specific location</source>
        <translation>指定位置に最も近い点</translation>
    </message>
    <message>
        <source>inner recess point</source>
        <translation>内側のくぼみ点</translation>
    </message>
    <message>
        <source>use random start points</source>
        <translation>ランダムな開始点</translation>
    </message>
    <message>
        <source>Start Point Acceleration</source>
        <translation>開始点の加速</translation>
    </message>
    <message>
        <source>Enable Start Point Acceleration</source>
        <translation>開始点の加速を有効化</translation>
    </message>
    <message>
        <source>Start Point Acceleration Distance</source>
        <translation>開始点の加速距離</translation>
    </message>
    <message>
        <source>Right Extruder X</source>
        <translation>右エクストルーダー X</translation>
    </message>
    <message>
        <source>Right Extruder Y</source>
        <translation>右エクストルーダー Y</translation>
    </message>
    <message>
        <source>Left Extruder X</source>
        <translation>左エクストルーダー X</translation>
    </message>
    <message>
        <source>Left Extruder Y</source>
        <translation>左エクストルーダー Y</translation>
    </message>
    <message>
        <source>Permit optimize start points</source>
        <translation>開始点の最適化を許可</translation>
    </message>
    <message>
        <source>Exterior Speed</source>
        <translation>外側の速度</translation>
    </message>
    <message>
        <source>Exterior Maximum Speed</source>
        <translation>外側の最大速度</translation>
    </message>
    <message>
        <source>Visible Interior Speed</source>
        <translation>見える内側の速度</translation>
    </message>
    <message>
        <source>Visible Interior Max Speed</source>
        <translation>見える内側の最大速度</translation>
    </message>
    <message>
        <source>Invisible Interior Speed</source>
        <translation>見えない内側の速度</translation>
    </message>
    <message>
        <source>Invisible Interior Max Speed</source>
        <translation>見えない内側の最大速度</translation>
    </message>
    <message>
        <source>Shell Print Order</source>
        <translation>シェルのプリント順</translation>
    </message>
    <message>
        <source>from inner to outer</source>
        <translation>内側から外側へ</translation>
    </message>
    <message>
        <source>from outer to inner</source>
        <translation>外側から内側へ</translation>
    </message>
    <message>
        <source>anti-overrush deceleration</source>
        <translation>行き過ぎ防止の減速</translation>
    </message>
    <message>
        <source>Start Angle</source>
        <translation>開始角度</translation>
    </message>
    <message>
        <source>Cross Angle</source>
        <translation>交差角度</translation>
    </message>
    <message>
        <source>Overlap Perimeter</source>
        <translation>外周の重なり</translation>
    </message>
    <message>
        <source>Vase Mode</source>
        <translation>花瓶モード</translation>
    </message>
    <message>
        <source>Solid Speed</source>
        <translation>ソリッドの速度</translation>
    </message>
    <message>
        <source>First Top Solid Layer Speed</source>
        <translation>最初の上面ソリッドレイヤーの速度</translation>
    </message>
    <message>
        <source>Sparse Speed</source>
        <translation>スパースの速度</translation>
    </message>
    <message>
        <source>Maximum Solid Combine</source>
        <translation>ソリッド結合の上限</translation>
    </message>
    <message>
        <source>Maximum Sparse Combine</source>
        <translation>スパース結合の上限</translation>
    </message>
    <message>
        <source>Combine Area Threshold</source>
        <translation>結合面積のしきい値</translation>
    </message>
    <message>
        <source>Strength Infill</source>
        <translation>補強インフィル</translation>
    </message>
    <message>
        <source>Interval Layers</source>
        <translation>間隔レイヤー数</translation>
    </message>
    <message>
        <source>Solid Layers</source>
        <translation>ソリッドレイヤー数</translation>
    </message>
    <message>
        <source>Select Extruder</source>
        <translation>エクストルーダーの選択</translation>
    </message>
    <message>
        <source>Space to Model (X/Y)</source>
        <translation>モデルとの間隔 (X/Y)</translation>
    </message>
    <message>
        <source>Auto Setup Z Hop</source>
        <translation>Z ホップを自動設定</translation>
    </message>
    <message>
        <source>Space to Model (Z)</source>
        <translation>モデルとの間隔 (Z)</translation>
    </message>
    <message>
        <source>Above Raft Extrusion Ratio</source>
        <translation>ラフト上の押出し倍率</translation>
    </message>
    <message>
        <source>Above Raft Maximum Speed</source>
        <translation>ラフト上の最大速度</translation>
    </message>
    <message>
        <source>Space to Raft (Z)</source>
        <translation>ラフトとの間隔 (Z)</translation>
    </message>
    <message>
        <source>Path Shape</source>
        <translation>パス形状</translation>
    </message>
    <message>
        <source>Polyline</source>
        <translation>折れ線</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Path Density</source>
        <translation>パス密度</translation>
    </message>
    <message>
        <source>Path Space</source>
        <translation>パス間隔</translation>
    </message>
    <message>
        <source>Path Angle</source>
        <translation>パス角度</translation>
    </message>
    <message>
        <source>Support Thickness</source>
        <translation>サポートの厚さ</translation>
    </message>
    <message>
        <source>Top Solid Density</source>
        <translation>上面ソリッドの密度</translation>
    </message>
    <message>
        <source>Horizontal Expansion</source>
        <translation>水平拡張</translation>
    </message>
    <message>
        <source>Print Outline</source>
        <translation>輪郭をプリント</translation>
    </message>
    <message>
        <source>Raft Layers</source>
        <translation>ラフトのレイヤー数</translation>
    </message>
    <message>
        <source>Raft Density</source>
        <translation>ラフト密度</translation>
    </message>
    <message>
        <source>Enable Raft</source>
        <translation>ラフトを有効化</translation>
    </message>
    <message>
        <source>The desired gap between object</source>
        <translation>モデルとの隙間</translation>
    </message>
    <message>
        <source>Bottom Layer</source>
        <translation>底面レイヤー</translation>
    </message>
    <message>
        <source>Middle Layers</source>
        <translation>中間レイヤー</translation>
    </message>
    <message>
        <source>Top Layers</source>
        <translation>上面レイヤー</translation>
    </message>
    <message>
        <source>Additions</source>
        <translation>付加構造</translation>
    </message>
    <message>
        <source>Pre-extrusion</source>
        <translation>プレ押出し</translation>
    </message>
    <message>
        <source>Enable Pre-extrusion</source>
        <translation>プレ押出しを有効化</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>マージン</translation>
    </message>
    <message>
        <source>Path Length</source>
        <translation>パスの長さ</translation>
    </message>
    <message>
        <source>Enable Wall</source>
        <translation>ワイプウォールを有効化</translation>
    </message>
    <message>
        <source>Generate Wall inside holes</source>
        <translation>穴の内側にもワイプウォールを生成</translation>
    </message>
    <message>
        <source>Enable Brim</source>
        <translation>ブリムを有効化</translation>
    </message>
    <message>
        <source>Fully Enable</source>
        <translation>常に有効</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Enable By Contact Area</source>
        <translation>接地面積に応じて有効</translation>
    </message>
    <message>
        <source>Max Contact Area</source>
        <translation>最大接地面積</translation>
    </message>
    <message>
        <source>Brim Layers</source>
        <translation>ブリムのレイヤー数</translation>
    </message>
    <message>
        <source>Generate Brim inside holes</source>
        <translation>穴の内側にもブリムを生成</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>冷却</translation>
    </message>
    <message>
        <source>Decelerate/Delay For Filament Cooling</source>
        <translation>フィラメント冷却のための減速/待機</translation>
    </message>
    <message>
        <source>Deceleration Area Threshold</source>
        <translation>減速する面積のしきい値</translation>
    </message>
    <message>
        <source>Delay Area Threshold</source>
        <translation>待機する面積のしきい値</translation>
    </message>
    <message>
        <source>Maximum Delay Time</source>
        <translation>最大待機時間</translation>
    </message>
    <message>
        <source>Back Fan Status</source>
        <translation>背面ファンの状態</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Bridge</source>
        <translation>ブリッジ</translation>
    </message>
    <message>
        <source>Enable Bridge</source>
        <translation>ブリッジを有効化</translation>
    </message>
    <message>
        <source>Bridge Area Threshold</source>
        <translation>ブリッジ面積のしきい値</translation>
    </message>
    <message>
        <source>Path Width</source>
        <translation>パス幅</translation>
    </message>
    <message>
        <source>Path Precision</source>
        <translation>パス精度</translation>
    </message>
    <message>
        <source>Extrusion Ratio</source>
        <translation>押出し倍率</translation>
    </message>
    <message>
        <source>First Layer Extrusion Ratio</source>
        <translation>初期レイヤーの押出し倍率</translation>
    </message>
    <message>
        <source>Dimensional Adjustments</source>
        <translation>寸法補正</translation>
    </message>
    <message>
        <source>Enable Adjustments</source>
        <translation>補正を有効化</translation>
    </message>
    <message>
        <source>External Compensation</source>
        <translation>外径補正</translation>
    </message>
    <message>
        <source>Internal Compensation</source>
        <translation>内径補正</translation>
    </message>
    <message>
        <source>Z Hop</source>
        <translation>Z ホップ</translation>
    </message>
    <message>
        <source>Z Hop Mode</source>
        <translation>Z ホップモード</translation>
    </message>
    <message>
        <source>Always Enable</source>
        <translation>常に有効</translation>
    </message>
    <message>
        <source>Always Disable</source>
        <translation>常に無効</translation>
    </message>
    <message>
        <source>Enable When Cross Outline</source>
        <translation>輪郭を横切るときに有効</translation>
    </message>
    <message>
        <source>Z Hop Height</source>
        <translation>Z ホップの高さ</translation>
    </message>
    <message>
        <source>Z Hop Minimum Distance</source>
        <translation>Z ホップの最小距離</translation>
    </message>
    <message>
        <source>Sequential Printing</source>
        <translation>順次プリント</translation>
    </message>
    <message>
        <source>Enable Sequential Printing</source>
        <translation>順次プリントを有効化</translation>
    </message>
    <message>
        <source>Nozzle Margin X</source>
        <translation>ノズル余白 X</translation>
    </message>
    <message>
        <source>Nozzle Margin Y</source>
        <translation>ノズル余白 Y</translation>
    </message>
    <message>
        <source>Right Nozzle Margin X</source>
        <translation>右ノズル余白 X</translation>
    </message>
    <message>
        <source>Right Nozzle Margin Y</source>
        <translation>右ノズル余白 Y</translation>
    </message>
    <message>
        <source>Left Nozzle Margin X</source>
        <translation>左ノズル余白 X</translation>
    </message>
    <message>
        <source>Left Nozzle Margin Y</source>
        <translation>左ノズル余白 Y</translation>
    </message>
    <message>
        <source>Gantry Height</source>
        <translation>ガントリーの高さ</translation>
    </message>
    <message>
        <source>Machine Name</source>
        <translation>プリンター名</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>ファームウェアバージョン</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Machine Size</source>
        <translation>造形サイズ</translation>
    </message>
    <message>
        <source>Extruder Count</source>
        <translation>エクストルーダー数</translation>
    </message>
    <message>
        <source>Jog Controls</source>
        <translation>ジョグ操作</translation>
    </message>
    <message>
        <source>Jog Mode</source>
        <translation>ジョグモード</translation>
    </message>
    <message>
        <source>Continuous Jog</source>
        <translation>連続ジョグ</translation>
    </message>
    <message>
        <source>X Right</source>
        <translation>X 右</translation>
    </message>
    <message>
        <source>X Left</source>
        <translation>X 左</translation>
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
        <translation>リミットスイッチ</translation>
    </message>
    <message>
        <source>X Maximum Switch</source>
        <translation>X 最大スイッチ</translation>
    </message>
    <message>
        <source>Y Maximum Switch</source>
        <translation>Y 最大スイッチ</translation>
    </message>
    <message>
        <source>Z Maximum Switch</source>
        <translation>Z 最大スイッチ</translation>
    </message>
    <message>
        <source>Z Minimum Switch</source>
        <translation>Z 最小スイッチ</translation>
    </message>
    <message>
        <source>Filament Detect</source>
        <translation>フィラメント検出</translation>
    </message>
    <message>
        <source>Filament Status</source>
        <translation>フィラメントの状態</translation>
    </message>
    <message>
        <source>Filament Loaded</source>
        <translation>フィラメントあり</translation>
    </message>
    <message>
        <source>Filament Unoaded</source>
        <translation>フィラメントなし</translation>
    </message>
    <message>
        <source>Triggered</source>
        <translation>作動</translation>
    </message>
    <message>
        <source>Not Triggered</source>
        <translation>未作動</translation>
    </message>
    <message>
        <source>Stepper Motor Controls</source>
        <translation>ステッピングモーター制御</translation>
    </message>
    <message>
        <source>Servo Controls</source>
        <translation>サーボ制御</translation>
    </message>
    <message>
        <source>Extruder Controls</source>
        <translation>エクストルーダー制御</translation>
    </message>
    <message>
        <source>Motor Speed (RPM)</source>
        <translation>モーター速度 (RPM)</translation>
    </message>
    <message>
        <source>Extrude Duration</source>
        <translation>押出し時間</translation>
    </message>
    <message>
        <source>Motor Controls</source>
        <translation>モーター制御</translation>
    </message>
    <message>
        <source>Temperature Controls</source>
        <translation>温度制御</translation>
    </message>
    <message>
        <source>Temperature Plot</source>
        <translation>温度グラフ</translation>
    </message>
    <message>
        <source>When Extruder and Platform are both need to heat up, Extruder will NOT heat up until Platform reach the given temperature.</source>
        <translation>エクストルーダーとベッドの両方を加熱する場合、ベッドが設定温度に達するまでエクストルーダーは加熱されません。</translation>
    </message>
    <message>
        <source>Supports Type</source>
        <translation>サポートの種類</translation>
    </message>
    <message>
        <source>Treelike</source>
        <translation>ツリー状</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>ライン状</translation>
    </message>
    <message>
        <source>Overhang Threshold</source>
        <translation>オーバーハングしきい値</translation>
    </message>
    <message>
        <source>Post Diameter</source>
        <translation>支柱の直径</translation>
    </message>
    <message>
        <source>Base Diameter</source>
        <translation>土台の直径</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>土台の高さ</translation>
    </message>
    <message>
        <source>Pillar Size</source>
        <translation>ピラーサイズ</translation>
    </message>
    <message>
        <source>Touch Platform Only</source>
        <translation>ベッドからのみ</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>数</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Base Size</source>
        <translation>土台のサイズ</translation>
    </message>
    <message>
        <source>Shell Thickness</source>
        <translation>シェルの厚さ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>フォントサイズ</translation>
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
        <translation>カラーテーマ</translation>
    </message>
    <message>
        <source>Light Theme</source>
        <translation>ライトテーマ</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>ダークテーマ</translation>
    </message>
    <message>
        <source>Auto layout newly-imported model</source>
        <translation>読み込んだモデルを自動配置</translation>
    </message>
    <message>
        <source>Preferred Extruder</source>
        <translation>優先エクストルーダー</translation>
    </message>
    <message>
        <source>Check for Updates after start up</source>
        <translation>起動時に更新を確認</translation>
    </message>
    <message>
        <source>Basic Mode</source>
        <translation>基本モード</translation>
    </message>
    <message>
        <source>Expert Mode</source>
        <translation>エキスパートモード</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Select model from the gallery:</source>
        <translation>ギャラリーからモデルを選択:</translation>
    </message>
    <message>
        <source>The model library is empty, please click &quot;Add&quot; button to add a model.</source>
        <translation>モデルライブラリは空です。「追加」ボタンをクリックしてモデルを追加してください。</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Add To Platform</source>
        <translation>ベッドに追加</translation>
    </message>
    <message>
        <source>Select a model for adding</source>
        <translation>追加するモデルの選択</translation>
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
        <translation>球</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>筒</translation>
    </message>
    <message>
        <source>Canister</source>
        <translation>缶</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>ランプ</translation>
    </message>
    <message>
        <source>Seal</source>
        <translation>印章</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Darker is thicker</source>
        <translation>暗いほど厚く</translation>
    </message>
    <message>
        <source>Lighter is thicker</source>
        <translation>明るいほど厚く</translation>
    </message>
    <message>
        <source>Equatorial Diameter</source>
        <translation>赤道直径</translation>
    </message>
    <message>
        <source>Base Thickness</source>
        <translation>底の厚さ</translation>
    </message>
    <message>
        <source>Maximum Thickness</source>
        <translation>最大厚さ</translation>
    </message>
    <message>
        <source>Pattern Thickness</source>
        <translation>模様の厚さ</translation>
    </message>
    <message>
        <source>Top Solid Thickness</source>
        <translation>上面ソリッドの厚さ</translation>
    </message>
    <message>
        <source>Bottom Solid Thickness</source>
        <translation>底面ソリッドの厚さ</translation>
    </message>
    <message>
        <source>Width (X)</source>
        <translation>幅 (X)</translation>
    </message>
    <message>
        <source>Depth (Y)</source>
        <translation>奥行き (Y)</translation>
    </message>
    <message>
        <source>Height (Z)</source>
        <translation>高さ (Z)</translation>
    </message>
    <message>
        <source>Top Diameter</source>
        <translation>上部の直径</translation>
    </message>
    <message>
        <source>Bottom Diameter</source>
        <translation>下部の直径</translation>
    </message>
    <message>
        <source>Enable Ellipsoid</source>
        <translation>楕円体にする</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>ビット</translation>
    </message>
    <message>
        <source>Quovin 3D Slicer is a product of Quovin 3D. All rights reserved.</source>
        <translation>Quovin 3D Slicer は Quovin 3D の製品です。無断複製を禁じます。</translation>
    </message>
    <message>
        <source>Change Logs</source>
        <translation>変更履歴</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>件名</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>提案</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Feedback Content</source>
        <translation>フィードバックの内容</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>添付ファイル</translation>
    </message>
    <message>
        <source>Send log files</source>
        <translation>ログファイルを送信</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Choose attached files</source>
        <translation>添付ファイルを選択</translation>
    </message>
    <message>
        <source>Sending feedback now...</source>
        <translation>フィードバックを送信中...</translation>
    </message>
    <message>
        <source>Checking network connection...</source>
        <translation>ネットワーク接続を確認中...</translation>
    </message>
    <message>
        <source>Extruder Distance</source>
        <translation>エクストルーダー間距離</translation>
    </message>
    <message>
        <source>Machine Name (32 Bytes)</source>
        <translation>プリンター名 (32 バイト)</translation>
    </message>
    <message>
        <source>Please update the firmware to the latest version on the printer, otherwise the machine name modification may fail.</source>
        <translation>プリンターのファームウェアを最新版に更新してください。更新しないとプリンター名の変更に失敗する場合があります。</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>構造</translation>
    </message>
    <message>
        <source>Only Current Layer</source>
        <translation>現在のレイヤーのみ</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>ステップ</translation>
    </message>
    <message>
        <source>Solid Fill</source>
        <translation>ソリッドインフィル</translation>
    </message>
    <message>
        <source>Inner Shell</source>
        <translation>内側シェル</translation>
    </message>
    <message>
        <source>Outer Shell</source>
        <translation>外側シェル</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>プレビューを閉じる</translation>
    </message>
    <message>
        <source>Slice Preview</source>
        <translation>スライスプレビュー</translation>
    </message>
    <message>
        <source>Local Save</source>
        <translation>ローカル保存</translation>
    </message>
    <message>
        <source>Save To Local</source>
        <translation>ローカルに保存</translation>
    </message>
    <message>
        <source>Send To Printer</source>
        <translation>プリンターに送信</translation>
    </message>
    <message>
        <source>Slice File Name</source>
        <translation>スライスファイル名</translation>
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
        <translation>更新を確認中...</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>今後このメッセージを表示しない</translation>
    </message>
    <message>
        <source>Gcode Filename</source>
        <translation>G-code ファイル名</translation>
    </message>
    <message>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation>モデルが選択されていません。編集するモデルを選択してください。</translation>
    </message>
    <message>
        <source>The current connection has been disconnected. Please re-select the current connection.</source>
        <translation>現在の接続が切断されました。現在の接続を選択し直してください。</translation>
    </message>
    <message>
        <source>Select Firmware</source>
        <translation>ファームウェアの選択</translation>
    </message>
    <message>
        <source>Please select the machine type first.</source>
        <translation>先に機種を選択してください。</translation>
    </message>
    <message>
        <source>Surface to Platform</source>
        <translation>面を接地</translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation>モデル間の間隔</translation>
    </message>
    <message>
        <source>Uniform Scaling</source>
        <translation>均等スケール</translation>
    </message>
    <message>
        <source>Base Information</source>
        <translation>基本情報</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>進捗</translation>
    </message>
    <message>
        <source>File Memory List</source>
        <translation>保存ファイル一覧</translation>
    </message>
    <message>
        <source>The current camera is off</source>
        <translation>カメラはオフです</translation>
    </message>
    <message>
        <source>Abnormal connection of camera 
 unable to display </source>
        <translation>カメラの接続が異常です 
 表示できません </translation>
    </message>
    <message>
        <source>Duplicate Count</source>
        <translation>複製数</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Current Print Layer</source>
        <translation>現在のプリントレイヤー</translation>
    </message>
    <message>
        <source>Something went wrong during generating supports!</source>
        <translation>サポートの生成中に問題が発生しました。</translation>
    </message>
    <message>
        <source>An error occurred while accessing the server.</source>
        <translation>サーバーへのアクセス中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Brims of models will overlap. Please make space between models bigger.</source>
        <translation>モデルのブリムが重なります。モデル間の間隔を広げてください。</translation>
    </message>
    <message>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation>消去すると、以前の操作を元に戻したりやり直したりできなくなります。元に戻す履歴を消去してもよろしいですか?</translation>
    </message>
    <message>
        <source>Do you want to abort printing?</source>
        <translation>プリントを中止しますか?</translation>
    </message>
    <message>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation>ファイルの保存中です。中止しますか?</translation>
    </message>
    <message>
        <source>Printing file is sending, do you want to abort?</source>
        <translation>プリントファイルを送信中です。中止しますか?</translation>
    </message>
    <message>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation>スライス中です。中止しますか?</translation>
    </message>
    <message>
        <source>The dual extruder wiping tower cannot print correctly on the single extruder printer, do you want to delete wiping tower?</source>
        <translation>デュアルエクストルーダー用のワイプタワーは、シングルエクストルーダーのプリンターでは正しくプリントできません。ワイプタワーを削除しますか?</translation>
    </message>
    <message>
        <source>The dual extruder wiping tower cannot print correctly under the Mirror or Duplicate mode, do you want to delete wiping tower?</source>
        <translation>デュアルエクストルーダー用のワイプタワーは、ミラーモードや複製モードでは正しくプリントできません。ワイプタワーを削除しますか?</translation>
    </message>
    <message>
        <source>Do you want to delete selected group?</source>
        <translation>選択したグループを削除しますか?</translation>
    </message>
    <message>
        <source>Tips:When deleting the group, all the machines in the group will also be deleted!</source>
        <translation>ヒント: グループを削除すると、グループ内のプリンターもすべて削除されます。</translation>
    </message>
    <message>
        <source>Warning: Running your extruder at a high temperature for a long time may damage the extruder (Over %1). Is it continuing to slice?</source>
        <translation>警告: エクストルーダーを高温 (%1 超) で長時間使用すると、エクストルーダーが損傷するおそれがあります。スライスを続行しますか?</translation>
    </message>
    <message>
        <source>NOW extruder temperature is over %1 please make sure that the nozzle of printer is specific high-temperature nozzle; Otherwise it will cause damage to the 3D Printer. Is it continuing to slice?</source>
        <translation>エクストルーダー温度が %1 を超えています。プリンターのノズルが高温用ノズルであることを確認してください。高温用でない場合、3D プリンターが損傷するおそれがあります。スライスを続行しますか?</translation>
    </message>
    <message>
        <source>The wiping tower number is be setted 2, but there is only one wiping tower added. Continuously slice for two extruders by using one wipper tower?</source>
        <translation>ワイプタワーの数は 2 に設定されていますが、追加されているワイプタワーは 1 つだけです。1 つのワイプタワーで 2 つのエクストルーダーのスライスを続行しますか?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation>ファイル %1 は既に存在します。上書きしますか?</translation>
    </message>
    <message>
        <source>Auto Supports will delete current supports, sure to continue?</source>
        <translation>自動サポートを実行すると現在のサポートは削除されます。続行しますか?</translation>
    </message>
    <message>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation>プロファイル「%1」を削除してもよろしいですか?</translation>
    </message>
    <message>
        <source>If the model with treelike support is saved in %1 file, Quovin 3D Slicer will not able to distinguish between the original model and the support after being reloaded, which will eventually influence the printing quality. Are you sure you would do that?</source>
        <translation>ツリー状サポート付きのモデルを %1 ファイルに保存すると、読み込み直したときに Quovin 3D Slicer は元のモデルとサポートを区別できず、プリント品質に影響します。保存してもよろしいですか?</translation>
    </message>
    <message>
        <source>If the model with linear supports is saved as %1 format, the part will be saved without the supports. Are you sure you would do that?</source>
        <translation>ライン状サポート付きのモデルを %1 形式で保存すると、サポートなしで保存されます。保存してもよろしいですか?</translation>
    </message>
    <message>
        <source>Please make sure there is a &quot;sys&quot; folder in the root directory in SD card when updating the firmware.</source>
        <translation>ファームウェアを更新するときは、SD カードのルートに「sys」フォルダーがあることを確認してください。</translation>
    </message>
    <message>
        <source>Upgrading firmware might interrupt the printer&apos;s task, ensure your printer is in an idle state.</source>
        <translation>ファームウェアを更新すると、プリンターの作業が中断される場合があります。プリンターが待機状態であることを確認してください。</translation>
    </message>
    <message>
        <source>Clearing motherboard might interrupt the printer&apos;s task, ensure your printer is in an idle state.</source>
        <translation>マザーボードをクリアすると、プリンターの作業が中断される場合があります。プリンターが待機状態であることを確認してください。</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>ネットワークエラーが発生しました。</translation>
    </message>
    <message>
        <source>Connect failed!</source>
        <translation>接続に失敗しました。</translation>
    </message>
    <message>
        <source>Convert image to stl failed!</source>
        <translation>画像を STL に変換できませんでした。</translation>
    </message>
    <message>
        <source>Something went wrong during Cutting model!</source>
        <translation>モデルのカット中に問題が発生しました。</translation>
    </message>
    <message>
        <source>The device is not available, please check.</source>
        <translation>デバイスを使用できません。確認してください。</translation>
    </message>
    <message>
        <source>The extruder will collide with models when printing one at a time. Please make space between models bigger.</source>
        <translation>1 つずつプリントすると、エクストルーダーがモデルに衝突します。モデル間の間隔を広げてください。</translation>
    </message>
    <message>
        <source>A new version of the firmware has been downloaded, you can upgrade it now.</source>
        <translation>新しいバージョンのファームウェアをダウンロードしました。今すぐ更新できます。</translation>
    </message>
    <message>
        <source>Firmware has been uploaded, reboot your printer to complete the update.</source>
        <translation>ファームウェアをアップロードしました。プリンターを再起動して更新を完了してください。</translation>
    </message>
    <message>
        <source>Firmware has successfully uploaded to the printer. Please follow the directions on the printer&apos;s display to complete the upgrade.</source>
        <translation>ファームウェアをプリンターにアップロードしました。プリンターの画面の指示に従って更新を完了してください。</translation>
    </message>
    <message>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation>プリントファイルがプリント範囲を超えているため、プリンターでプリントできません。 </translation>
    </message>
    <message>
        <source>The gantry will collide with models when printing one at a time. Please lower the models.</source>
        <translation>1 つずつプリントすると、ガントリーがモデルに衝突します。モデルの高さを低くしてください。</translation>
    </message>
    <message>
        <source>A group with this name already exists.</source>
        <translation>この名前のグループは既に存在します。</translation>
    </message>
    <message>
        <source>Profile import failed.</source>
        <translation>プロファイルのインポートに失敗しました。</translation>
    </message>
    <message>
        <source>Profile import completed.</source>
        <translation>プロファイルのインポートが完了しました。</translation>
    </message>
    <message>
        <source>Invalid group name entered.</source>
        <translation>無効なグループ名です。</translation>
    </message>
    <message>
        <source>Invalid profile name entered.</source>
        <translation>無効なプロファイル名です。</translation>
    </message>
    <message>
        <source>The setting of current layer repeats.</source>
        <translation>現在のレイヤーの設定が重複しています。</translation>
    </message>
    <message>
        <source>The current layer data has been set.</source>
        <translation>現在のレイヤーのデータは設定済みです。</translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation>ファイルの読み込みに失敗しました</translation>
    </message>
    <message>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC or STEP or STP.</source>
        <translation>一度に複数のファイルを開けるのは、STL、OBJ、3MF、SLC、STEP、STP ファイルの場合のみです。</translation>
    </message>
    <message>
        <source>This machine is already connected.</source>
        <translation>このプリンターは既に接続されています。</translation>
    </message>
    <message>
        <source>Machine is busy, pending...</source>
        <translation>プリンターがビジー状態です。お待ちください...</translation>
    </message>
    <message>
        <source>This machine has been occupied.</source>
        <translation>このプリンターは使用中です。</translation>
    </message>
    <message>
        <source>Machine name can not be blank.</source>
        <translation>プリンター名を空にすることはできません。</translation>
    </message>
    <message>
        <source>The max number of group is 8.</source>
        <translation>グループは最大 8 個までです。</translation>
    </message>
    <message>
        <source>Errors has occured to the model. You can</source>
        <translation>モデルにエラーがあります。次のいずれかを選択してください。</translation>
    </message>
    <message>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation>このモデルはベッドに接していません。ベッドに置きますか?</translation>
    </message>
    <message>
        <source>X-axis print range is %1mm when printing with two extruders.</source>
        <translation>2 つのエクストルーダーでプリントする場合、X 軸のプリント範囲は %1mm です。</translation>
    </message>
    <message>
        <source>Continue to slice or not when the model is out of the print range after enabling any of these functions (Raft, Support Horizontal Expansion, Fuzzy Skin, External Compensation, Material Shrinkage Compensation, Z Compensation or Z Hop)?</source>
        <translation>次のいずれかの機能 (ラフト、サポートの水平拡張、ファジースキン、外径補正、材料収縮補正、Z 補正、Z ホップ) を有効にしたため、モデルがプリント範囲を超えています。スライスを続行しますか?</translation>
    </message>
    <message>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation>ベッドに接していないモデルがあります。スライスを続行しますか?</translation>
    </message>
    <message>
        <source>The model has been repaired.</source>
        <translation>モデルを修復しました。</translation>
    </message>
    <message>
        <source>The Wiping Tower is off the platform, do you want to continue slicing?</source>
        <translation>ワイプタワーがベッドからはみ出しています。スライスを続行しますか?</translation>
    </message>
    <message>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation>使用できるカット面がありません。先にマウスで面を描いてから、カット機能を使用してください。</translation>
    </message>
    <message>
        <source>No firmware available.</source>
        <translation>利用できるファームウェアがありません。</translation>
    </message>
    <message>
        <source>No machine available.</source>
        <translation>利用できるプリンターがありません。</translation>
    </message>
    <message>
        <source>No machine available, please connect %1 with USB before use &quot;Update Firmware&quot; function.</source>
        <translation>利用できるプリンターがありません。「ファームウェアの更新」を使う前に、%1 を USB で接続してください。</translation>
    </message>
    <message>
        <source>Printing one at a time does not support to use both extruders.</source>
        <translation>1 つずつプリントする場合、両方のエクストルーダーは使用できません。</translation>
    </message>
    <message>
        <source>Printing one at a time does not support to pause at heights.</source>
        <translation>1 つずつプリントする場合、指定の高さでの一時停止は使用できません。</translation>
    </message>
    <message>
        <source>Printing one at a time does not support Wiping Tower.</source>
        <translation>1 つずつプリントする場合、ワイプタワーは使用できません。</translation>
    </message>
    <message>
        <source>Printing one at a time does not support Wall.</source>
        <translation>1 つずつプリントする場合、ワイプウォールは使用できません。</translation>
    </message>
    <message>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation>ファイルが見つからないか、%1 ファイルを開くアプリケーションが見つかりません。</translation>
    </message>
    <message>
        <source>Open image failed!</source>
        <translation>画像を開けませんでした。</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>メモリ不足です。</translation>
    </message>
    <message>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation>メモリ不足です。[編集]--[元に戻す履歴を消去] をクリックしてメモリを解放してみてください。</translation>
    </message>
    <message>
        <source>Pre-extrusions of models will overlap. Please make space between models bigger.</source>
        <translation>モデルのプレ押出しが重なります。モデル間の間隔を広げてください。</translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>この名前のプロファイルは既に存在します。</translation>
    </message>
    <message>
        <source>Raft is suggested to add when printing under mirror/duplicate mode to guarantee the success rate. Would you like to add a Raft?</source>
        <translation>ミラー/複製モードでプリントする場合は、成功率を高めるためにラフトの追加をお勧めします。ラフトを追加しますか?</translation>
    </message>
    <message>
        <source>A Raft or Brim is suggested for fixing Treelike Supports onto the plate. Would you like to add a Raft or Brim?</source>
        <translation>ツリー状サポートをプレートに固定するため、ラフトまたはブリムの追加をお勧めします。ラフトまたはブリムを追加しますか?</translation>
    </message>
    <message>
        <source>A Raft or Brim is suggested for fixing Walls onto the plate. Would you like to add a Raft or Brim ?</source>
        <translation>ワイプウォールをプレートに固定するため、ラフトまたはブリムの追加をお勧めします。ラフトまたはブリムを追加しますか?</translation>
    </message>
    <message>
        <source>Add wall or not? Suggest that add wall to scrape oozing from idle extruder in dual extrusion printing.</source>
        <translation>ワイプウォールを追加しますか? デュアル押出しのプリントでは、待機中のエクストルーダーから垂れた材料をぬぐうため、ワイプウォールの追加をお勧めします。</translation>
    </message>
    <message>
        <source>Dual-extrusion models will not print correctly on a single-extruder printer. Convert to print with a single extruder?</source>
        <translation>デュアル押出しのモデルは、シングルエクストルーダーのプリンターでは正しくプリントできません。シングルエクストルーダーでのプリントに変換しますか?</translation>
    </message>
    <message>
        <source>This printer cannot support dual extruder working independently, convert to print with a single extruder?</source>
        <translation>このプリンターはデュアルエクストルーダーの独立動作に対応していません。シングルエクストルーダーでのプリントに変換しますか?</translation>
    </message>
    <message>
        <source>Different types of supports cannot exist at the same time, do you want to delete existing supports then change supports type?</source>
        <translation>異なる種類のサポートは同時に使用できません。既存のサポートを削除して、サポートの種類を変更しますか?</translation>
    </message>
    <message>
        <source>Save changes to this file before closing?</source>
        <translation>閉じる前にこのファイルへの変更を保存しますか?</translation>
    </message>
    <message>
        <source>Rafts of models will overlap. Please make space between models bigger.</source>
        <translation>モデルのラフトが重なります。モデル間の間隔を広げてください。</translation>
    </message>
    <message>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation>ファイル %1 を削除できませんでした。別のファイル名でやり直してください。</translation>
    </message>
    <message>
        <source>Something went wrong during repairing model!</source>
        <translation>モデルの修復中に問題が発生しました。</translation>
    </message>
    <message>
        <source>Error occurred when clearing motherboard!</source>
        <translation>マザーボードのクリア中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Clear motherboard completed.</source>
        <translation>マザーボードのクリアが完了しました。</translation>
    </message>
    <message>
        <source>Save file failed</source>
        <translation>ファイルの保存に失敗しました</translation>
    </message>
    <message>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation>%1 の名前が 36 バイトの上限に達しています。名前を短くしてファイルを読み込み直してから、プリントしてください。</translation>
    </message>
    <message>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation>ファイル名が 36 バイトを超えているため、USB または Wi-Fi で 3D プリンターに送信できません。名前を %1 に短縮しますか?</translation>
    </message>
    <message>
        <source>Something went wrong during sending firmware!</source>
        <translation>ファームウェアの送信中に問題が発生しました。</translation>
    </message>
    <message>
        <source>Something went wrong during sending printing file!</source>
        <translation>プリントファイルの送信中に問題が発生しました。</translation>
    </message>
    <message>
        <source>Something went wrong during slicing!</source>
        <translation>スライス中に問題が発生しました。</translation>
    </message>
    <message>
        <source>You are running the latest version of Quovin 3D Slicer.</source>
        <translation>お使いの Quovin 3D Slicer は最新バージョンです。</translation>
    </message>
    <message>
        <source>A new version of Quovin 3D Slicer is available, would you like to download?</source>
        <translation>Quovin 3D Slicer の新しいバージョンがあります。ダウンロードしますか?</translation>
    </message>
    <message>
        <source>The value of start layer need smaller than end layer.</source>
        <translation>開始レイヤーは終了レイヤーより小さくしてください。</translation>
    </message>
    <message>
        <source>Quovin 3D Slicer 3.24.0 stop support Quovin 3D Varrow, please download the latest DLP Slicing Software at www.quovin3d.example.</source>
        <translation>Quovin 3D Slicer 3.24.0 以降は Quovin 3D Varrow に対応していません。最新の DLP スライスソフトウェアを www.quovin3d.example からダウンロードしてください。</translation>
    </message>
    <message>
        <source>Supports being out of the printing range after horizontal extension, continue slicing or not?</source>
        <translation>水平拡張によりサポートがプリント範囲を超えています。スライスを続行しますか?</translation>
    </message>
    <message>
        <source>Last task is in progress, pending...</source>
        <translation>前のタスクを実行中です。お待ちください...</translation>
    </message>
    <message>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation>プリンターの TF カードの空き容量が不足しています。</translation>
    </message>
    <message>
        <source>The thickness of top/bottom layer is too thin to print well (%1mm/%2mm), do you want to slice?</source>
        <translation>上面/底面レイヤーが薄すぎるため、きれいにプリントできません (%1mm/%2mm)。スライスしますか?</translation>
    </message>
    <message>
        <source>Update firmware task is in progress, pending...</source>
        <translation>ファームウェアを更新中です。お待ちください...</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>不明なエラーです。</translation>
    </message>
    <message>
        <source>Dual-extrusion gcode can&apos;t print on a single-extruder printer.</source>
        <translation>デュアル押出しの G-code は、シングルエクストルーダーのプリンターではプリントできません。</translation>
    </message>
    <message>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation>お使いのグラフィックカードは古いバージョンの OpenGL にしか対応していません。OpenGL 2.1 以上に対応するよう、ドライバーを更新することをお勧めします。</translation>
    </message>
    <message>
        <source>This printer cannot support dual extruder working independently, being unable to print this gcode.</source>
        <translation>このプリンターはデュアルエクストルーダーの独立動作に対応していないため、この G-code をプリントできません。</translation>
    </message>
    <message>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation>サポート付きのモデルには「面を接地」を使用できません。</translation>
    </message>
    <message>
        <source>All connections need to be disconnected first before updating the firmware. Do you want to disconnect all connections?</source>
        <translation>ファームウェアを更新する前に、すべての接続を切断する必要があります。すべての接続を切断しますか?</translation>
    </message>
    <message>
        <source>Use support in printing Vase models, may lead to printing failure because of the possible dangling internal support, continue to slice?</source>
        <translation>花瓶モードのモデルにサポートを使用すると、内部に浮いたサポートが残ってプリントに失敗するおそれがあります。スライスを続行しますか?</translation>
    </message>
    <message>
        <source>The filename is too long to show on %1 (30 bytes), shorten the name to &quot;%2&quot;?</source>
        <translation>ファイル名が長すぎるため、%1 に表示できません (30 バイト)。名前を「%2」に短縮しますか?</translation>
    </message>
    <message>
        <source>Are you sure to stop printing?</source>
        <translation>プリントを停止してもよろしいですか?</translation>
    </message>
    <message>
        <source>Please upgrade to the High Speed suite and firmware version 3.0.</source>
        <translation>高速キットとファームウェア バージョン 3.0 にアップグレードしてください。</translation>
    </message>
    <message>
        <source>Model cannot be split.</source>
        <translation>モデルを分割できません。</translation>
    </message>
    <message>
        <source>Feedback title can not be blank.</source>
        <translation>フィードバックの件名を入力してください。</translation>
    </message>
    <message>
        <source>Feedback content can not be blank.</source>
        <translation>フィードバックの内容を入力してください。</translation>
    </message>
    <message>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation>フィードバックの件名が長すぎます。%1 バイト以内にしてください。</translation>
    </message>
    <message>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation>フィードバックの内容が長すぎます。%1 バイト以内にしてください。</translation>
    </message>
    <message>
        <source>Can not attach more than %1 file.</source>
        <translation>添付できるファイルは %1 個までです。</translation>
    </message>
    <message>
        <source>Size of attached file can not exceed %1M.</source>
        <translation>添付ファイルのサイズは %1M までです。</translation>
    </message>
    <message>
        <source>Errors occurred while sending feedback.</source>
        <translation>フィードバックの送信中にエラーが発生しました。</translation>
    </message>
    <message>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation>貴重なご意見をありがとうございます。いただいたご意見をもとに改善に努めます。</translation>
    </message>
    <message>
        <source>Are you sure to terminate sending feedback?</source>
        <translation>フィードバックの送信を中止してもよろしいですか?</translation>
    </message>
    <message>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>機種はメニューバーの [プリント]-&gt;[機種] から変更できます。</translation>
    </message>
    <message>
        <source>Double click surface to touch build platform.</source>
        <translation>面をダブルクリックするとビルドプレートに接地します。</translation>
    </message>
    <message>
        <source>Two ranges of the per-layer setting &quot;%1&quot; share a layer. Please correct them before slicing.</source>
        <translation>レイヤーごとの設定「%1」で、2 つの範囲が同じレイヤーを含んでいます。スライスする前に修正してください。</translation>
    </message>
    <message>
        <source>Some of the file could not be read and was left out: %1 faces whose points are not numbers or lie out of range, and %2 lines that could not be read.</source>
        <translation>ファイルの一部を読み込めなかったため、除外しました：座標が数値でないか範囲外の点を持つ面 %1 個、読み込めなかった行 %2 行。</translation>
    </message>
    <message>
        <source>Built-in slicing profiles could not be loaded; the slicing dialogs offer only those that could:</source>
        <translation>組み込みのスライスプロファイルを読み込めませんでした。スライスダイアログには読み込めたプロファイルだけが表示されます:</translation>
    </message>
    <message>
        <source>Disconnecting, please wait...</source>
        <translation>接続を切断しています。しばらくお待ちください...</translation>
    </message>
    <message>
        <source>Connecting, please wait...</source>
        <translation>接続しています。しばらくお待ちください...</translation>
    </message>
    <message>
        <source>Closing, please wait...</source>
        <translation>終了しています。しばらくお待ちください...</translation>
    </message>
    <message>
        <source>The work has not ended yet. Please try again in a moment.</source>
        <translation>処理はまだ終わっていません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 was not saved: its folder does not allow new files, and a file is never written over in place, where a failed save would lose it. Please save to another folder.</source>
        <translation>%1 は保存されませんでした。フォルダーに新しいファイルを作成できません。保存に失敗するとファイルが失われるため、ファイルをその場で上書きすることはありません。別のフォルダーに保存してください。</translation>
    </message>
    <message>
        <source>The slicing engine does not honour these settings; the job was sliced without them:
%1</source>
        <translation>スライスエンジンは次の設定に対応していないため、これらの設定を使わずにスライスしました:
%1</translation>
    </message>
    <message>
        <source>Your settings could not be saved: the file %1 cannot be written. The changes you make hold only until the program is closed.</source>
        <translation>設定を保存できませんでした：ファイル %1 に書き込めません。変更した内容は、プログラムを終了するまでしか保持されません。</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends before its last face, and %1 faces are missing from the model.</source>
        <translation>ファイルが不完全です：最後の面より前でファイルが終わっています。モデルに欠けている面：%1 個。</translation>
    </message>
    <message>
        <source>The Wiping Tower stands on a model or its supports and would be printed through it. Do you want to continue slicing?</source>
        <translation>ワイプタワーがモデルまたはそのサポートの上に置かれているため、モデルを貫いて印刷されます。スライスを続行しますか?</translation>
    </message>
    <message>
        <source>The picture could not be read.</source>
        <translation>画像を読み込めませんでした。</translation>
    </message>
    <message>
        <source>A size of the chosen shape is zero, negative or not a number. Enter sizes greater than zero.</source>
        <translation>選択した形状の寸法に、0、負の値、または数値でない値があります。0 より大きい値を入力してください。</translation>
    </message>
    <message>
        <source>The model is too small to carry the picture: make its width and depth larger.</source>
        <translation>モデルが小さすぎて画像を載せられません。幅と奥行きを大きくしてください。</translation>
    </message>
    <message>
        <source>The model is too low to carry the picture: make its height larger.</source>
        <translation>モデルが低すぎて画像を載せられません。高さを大きくしてください。</translation>
    </message>
    <message>
        <source>The shape is too narrow to carry the picture around it: make its diameter larger.</source>
        <translation>形状が細すぎて画像を周囲に巻き付けられません。直径を大きくしてください。</translation>
    </message>
    <message>
        <source>The shape is too large: the picture around it would need more faces than one model can hold. Make its diameter smaller.</source>
        <translation>形状が大きすぎます。周囲に画像を巻き付けると、1 つのモデルが持てる面の数を超えます。直径を小さくしてください。</translation>
    </message>
    <message>
        <source>The solid end is as thick as the whole height: make the solid thickness smaller or the height larger.</source>
        <translation>ソリッド部分の厚さが全体の高さと同じです。ソリッドの厚さを小さくするか、高さを大きくしてください。</translation>
    </message>
    <message>
        <source>The wall is as thick as the radius: make the base thickness smaller or the diameter larger.</source>
        <translation>壁の厚さが半径と同じです。底の厚さを小さくするか、直径を大きくしてください。</translation>
    </message>
    <message>
        <source>%1 part(s) could not be repaired and were kept as they were.</source>
        <translation>修復できず、元のまま残したパーツ：%1 個。</translation>
    </message>
    <message>
        <source>The model has been repaired as far as possible, but it still has defects.</source>
        <translation>モデルを可能な限り修復しましたが、まだ欠陥が残っています。</translation>
    </message>
    <message>
        <source>There is no free space left on the platform for the cut parts, so they stay where the model was.</source>
        <translation>ベッドにカットしたパーツを置く空きがないため、パーツはモデルがあった位置に残ります。</translation>
    </message>
    <message>
        <source>Save changes to the slicing profile &quot;%1&quot;?</source>
        <translation>スライスプロファイル「%1」への変更を保存しますか?</translation>
    </message>
    <message>
        <source>Defective model: %1</source>
        <translation>不具合のあるモデル：%1</translation>
    </message>
    <message>
        <source>Some of the file could not be read and was left out: %1 faces whose points are not numbers or lie out of range.</source>
        <translation>ファイルの一部を読み込めなかったため、除外しました：座標が数値でないか範囲外の点を持つ面 %1 個。</translation>
    </message>
    <message>
        <source>Some of the file could not be read and was left out: %1 lines that could not be read.</source>
        <translation>ファイルの一部を読み込めなかったため、除外しました：読み込めなかった行 %1 行。</translation>
    </message>
    <message>
        <source>The slicer cannot slice these models: they reach beyond what the machine can print.</source>
        <translation>これらのモデルはスライスできません：マシンがプリントできる範囲をはみ出しています。</translation>
    </message>
    <message>
        <source>%1: %2 to %3 mm, beyond the plate&apos;s %4 to %5 mm</source>
        <translation>%1：%2～%3 mm、ベッドの範囲（%4～%5 mm）を超えています</translation>
    </message>
    <message>
        <source>Height: %1 mm, above the machine&apos;s %2 mm</source>
        <translation>高さ：%1 mm、マシンの高さ %2 mm を超えています</translation>
    </message>
    <message>
        <source>Height: %1 mm, below the middle of the first layer at %2 mm</source>
        <translation>高さ：%1 mm、1 層目の中央（%2 mm）より低くなっています</translation>
    </message>
    <message>
        <source>No update service is configured, so there is nowhere to look for a newer version.</source>
        <translation>アップデートサービスが設定されていないため、新しいバージョンを確認できません。</translation>
    </message>
    <message>
        <source>No files are stored on the printer.</source>
        <translation>プリンターに保存されているファイルはありません。</translation>
    </message>
    <message>
        <source>Do you want to pause printing?</source>
        <translation>プリントを一時停止しますか?</translation>
    </message>
    <message>
        <source>Nothing is printed between %1 and %2 mm; the parts above would print in the air.</source>
        <translation>%1 mm から %2 mm の間には何も印刷されません。その上の部分は空中に印刷されることになります。</translation>
    </message>
    <message>
        <source>The job has only %1 layers, so the print does not pause at these pause layers: %2</source>
        <translation>このジョブは %1 層しかないため、次の一時停止層では一時停止しません: %2</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>理由: %1</translation>
    </message>
    <message>
        <source>Another machine model</source>
        <translation>別の機種</translation>
    </message>
    <message>
        <source>Out of space</source>
        <translation>空き容量不足</translation>
    </message>
    <message>
        <source>Upload stopped</source>
        <translation>転送を中止しました</translation>
    </message>
    <message>
        <source>Connection lost</source>
        <translation>接続が切れました</translation>
    </message>
    <message>
        <source>Waiting to send</source>
        <translation>送信待ち</translation>
    </message>
    <message>
        <source>The job did not reach these printers:</source>
        <translation>次のプリンターにはジョブが届きませんでした:</translation>
    </message>
    <message>
        <source>Tick the printers that are to get the job.</source>
        <translation>ジョブを送るプリンターにチェックを入れてください。</translation>
    </message>
    <message>
        <source>None of the ticked printers is idle; a job goes to idle printers only.</source>
        <translation>チェックしたプリンターに待機中のものがありません。ジョブは待機中のプリンターにのみ送信されます。</translation>
    </message>
    <message>
        <source>There is no job a printer can take.</source>
        <translation>プリンターに送信できるジョブがありません。</translation>
    </message>
    <message>
        <source>The wiping tower cannot stand here: its base would reach beyond the platform. Click further inside the platform.</source>
        <translation>ここにはワイプタワーを置けません。ベースがプラットフォームからはみ出します。プラットフォームのもっと内側をクリックしてください。</translation>
    </message>
    <message>
        <source>The wiping tower cannot stand here: it would stand on a model or its supports. Click on free platform space.</source>
        <translation>ここにはワイプタワーを置けません。モデルまたはそのサポートの上に重なります。プラットフォームの空いている場所をクリックしてください。</translation>
    </message>
    <message>
        <source>Copies that found no free space on the platform: %1 of %2. They stand beside the platform.</source>
        <translation>プラットフォームに空きがなかったコピー: %2 個中 %1 個。プラットフォームの外に置かれています。</translation>
    </message>
    <message>
        <source>Models that did not fit on the platform: %1 of %2. They reach beyond it.</source>
        <translation>プラットフォームに収まらなかったモデル: %2 個中 %1 個。プラットフォームからはみ出しています。</translation>
    </message>
    <message>
        <source>The cut plane does not cross the selected models, so there is nothing to cut. Move the plane into the models.</source>
        <translation>カット面が選択したモデルを横切っていないため、カットするものがありません。カット面をモデルの中に移動してください。</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>フォルダー %1 は存在しません。</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>ファイル名が長すぎます。</translation>
    </message>
    <message>
        <source>%1 is a folder.</source>
        <translation>%1 はフォルダーです。</translation>
    </message>
    <message>
        <source>%1 cannot be written to.</source>
        <translation>%1 に書き込めません。</translation>
    </message>
    <message>
        <source>A mail address holds a line break or an angle bracket.</source>
        <translation>メールアドレスに改行または山括弧が含まれています。</translation>
    </message>
    <message>
        <source>No mail server is configured: %1 is a placeholder.</source>
        <translation>メールサーバーが設定されていません。%1 は仮の名前です。</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate cannot be trusted.</source>
        <translation>メールサーバーの証明書を信頼できません。</translation>
    </message>
    <message>
        <source>The mail server refused the request (reply %1).</source>
        <translation>メールサーバーが要求を拒否しました (応答 %1)。</translation>
    </message>
    <message>
        <source>The mail server&apos;s answer could not be understood.</source>
        <translation>メールサーバーの応答を解釈できませんでした。</translation>
    </message>
    <message>
        <source>The mail server offers no encryption, so the password was not sent.</source>
        <translation>メールサーバーが暗号化に対応していないため、パスワードは送信されませんでした。</translation>
    </message>
    <message>
        <source>The mail server could not be reached within %1 ms.</source>
        <translation>%1 ms 以内にメールサーバーに接続できませんでした。</translation>
    </message>
    <message>
        <source>The mail server did not answer within %1 ms.</source>
        <translation>メールサーバーが %1 ms 以内に応答しませんでした。</translation>
    </message>
    <message>
        <source>Sending the message to the mail server timed out after %1 ms.</source>
        <translation>メールサーバーへのメッセージ送信が %1 ms でタイムアウトしました。</translation>
    </message>
    <message>
        <source>The mail server refused the connection.</source>
        <translation>メールサーバーが接続を拒否しました。</translation>
    </message>
    <message>
        <source>The mail server&apos;s address could not be found.</source>
        <translation>メールサーバーのアドレスが見つかりませんでした。</translation>
    </message>
    <message>
        <source>The mail server closed the connection.</source>
        <translation>メールサーバーが接続を閉じました。</translation>
    </message>
    <message>
        <source>The connection to the mail server failed.</source>
        <translation>メールサーバーへの接続に失敗しました。</translation>
    </message>
    <message>
        <source>The attached file %1 could not be read.</source>
        <translation>添付ファイル %1 を読み込めませんでした。</translation>
    </message>
    <message>
        <source>Only values from %1 to %2 are possible; %3 is used.</source>
        <translation>%1 から %2 までの値のみ使用できます。%3 を使用します。</translation>
    </message>
    <message>
        <source>Not a number: enter a value from %1 to %2.</source>
        <translation>数値ではありません。%1 から %2 までの値を入力してください。</translation>
    </message>
    <message>
        <source>Nothing of %3 is printed between %1 and %2 mm; the parts above would print in the air.</source>
        <translation>%3 は %1 mm から %2 mm の間で何も印刷されません。その上の部分は空中に印刷されることになります。</translation>
    </message>
    <message>
        <source>Nothing is printed between %1 and %2 mm; the parts above stand on supports there, apart from the parts below.</source>
        <translation>%1 mm から %2 mm の間には何も印刷されません。その上の部分はそこでサポートの上に載り、下の部分とは離れて印刷されます。</translation>
    </message>
    <message>
        <source>Nothing of %3 is printed between %1 and %2 mm; the parts above stand on supports there, apart from the parts below.</source>
        <translation>%3 は %1 mm から %2 mm の間で何も印刷されません。その上の部分はそこでサポートの上に載り、下の部分とは離れて印刷されます。</translation>
    </message>
    <message>
        <source>Rounded to %1, the nearest value this field can hold.</source>
        <translation>%1 に丸めました。この欄で扱える最も近い値です。</translation>
    </message>
    <message>
        <source>%1 is not a valid network address.</source>
        <translation>%1 は有効なネットワークアドレスではありません。</translation>
    </message>
    <message>
        <source>%1 refused the connection: no printer accepts connections at this port.</source>
        <translation>%1 が接続を拒否しました。このポートで接続を受け付けるプリンターはありません。</translation>
    </message>
    <message>
        <source>%1 did not answer. Check the address and that the printer is switched on and in this network.</source>
        <translation>%1 から応答がありません。アドレスと、プリンターの電源が入っていてこのネットワークにあることを確認してください。</translation>
    </message>
    <message>
        <source>%1 accepted the connection but did not answer as a printer: check the port.</source>
        <translation>%1 は接続を受け付けましたが、プリンターとして応答しませんでした。ポートを確認してください。</translation>
    </message>
    <message>
        <source>File unreadable</source>
        <translation>ファイルを読み取れません</translation>
    </message>
    <message>
        <source>The print file %1 could not be read: %2</source>
        <translation>印刷ファイル %1 を読み取れませんでした: %2</translation>
    </message>
    <message>
        <source>The slicer cannot slice this print: it reaches beyond what the machine can print.</source>
        <translation>このプリントはスライスできません：マシンがプリントできる範囲をはみ出しています。</translation>
    </message>
    <message>
        <source>The wiping tower reaches beyond the plate.</source>
        <translation>ワイプタワーがベッドからはみ出しています。</translation>
    </message>
    <message>
        <source>The raft around the wiping tower reaches beyond the plate.</source>
        <translation>ワイプタワーの周りのラフトがベッドからはみ出しています。</translation>
    </message>
    <message>
        <source>The brim around the wiping tower reaches beyond the plate.</source>
        <translation>ワイプタワーの周りのブリムがベッドからはみ出しています。</translation>
    </message>
    <message>
        <source>The skirt around the wiping tower reaches beyond the plate.</source>
        <translation>ワイプタワーの周りのスカートがベッドからはみ出しています。</translation>
    </message>
    <message>
        <source>Beside the plate: %1</source>
        <translation>ベッドの外：%1</translation>
    </message>
    <message>
        <source>Models</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Skirt or Brim</source>
        <translation>スカートまたはブリム</translation>
    </message>
    <message>
        <source>The wiping tower cannot stand here: the raft, brim or skirt the slice lays around it would reach beyond the platform. Click further inside the platform.</source>
        <translation>ここにはワイプタワーを置けません。スライスでタワーの周りに付くラフト、ブリム、スカートがプラットフォームからはみ出します。プラットフォームのもっと内側をクリックしてください。</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>キャンセル(&amp;C)</translation>
    </message>
    <message>
        <source>The picture has too few pixels for this shape: it is %1 x %2 pixels. Use a larger picture.</source>
        <translation>この形状には画像のピクセルが少なすぎます：画像は %1 x %2 ピクセルです。もっと大きな画像を使ってください。</translation>
    </message>
    <message>
        <source>The web page %1 could not be opened: no web browser could be started.</source>
        <translation>Web ページ %1 を開けませんでした：Web ブラウザーを起動できませんでした。</translation>
    </message>
    <message>
        <source>Stopped reading</source>
        <translation>読み取り停止</translation>
    </message>
    <message>
        <source>The printer took nothing for %1 s.</source>
        <translation>プリンターは %1 秒間何も受け取りませんでした。</translation>
    </message>
    <message>
        <source>it kept changing while it was copied</source>
        <translation>コピー中に変更され続けました</translation>
    </message>
    <message>
        <source>(the part at X %1 to %2 mm, Y %3 to %4 mm)</source>
        <translation>（X %1～%2 mm、Y %3～%4 mm の部分）</translation>
    </message>
    <message>
        <source>Between %1 and %2 mm the parts above stand on supports alone.</source>
        <translation>%1 mm から %2 mm の間、その上の部分はサポートだけの上に載ります。</translation>
    </message>
    <message>
        <source>Nothing of %3 is printed between %1 and %2 mm; the parts above stand on supports alone.</source>
        <translation>%3 は %1 mm から %2 mm の間で何も印刷されません。その上の部分はサポートだけの上に載ります。</translation>
    </message>
    <message>
        <source>The purge line at Y %1 mm, from X %2 to %3 mm, runs under what the first layer prints, and would along the other edge of the plate too: the first layer prints over it. Move the models away from the front or back edge of the plate.</source>
        <translation>Y %1 mm、X %2 から %3 mm のパージラインは第 1 層が印刷する部分の下を通り、プラットフォームの反対側の端でも同じです。第 1 層がその上に印刷されます。モデルをプラットフォームの前端または後端から離してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was given up: a model it was chosen for is no longer on the platform.</source>
        <translation>「%1」は実行されませんでした：対象のモデルがもうプラットフォーム上にありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was given up: a model it was chosen for was changed meanwhile.</source>
        <translation>「%1」は実行されませんでした：対象のモデルがその間に変更されました。</translation>
    </message>
    <message>
        <source>%1 cannot be found: it was moved or deleted since it was last opened.</source>
        <translation>%1 が見つかりません。前回開いた後に移動または削除されました。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was given up: the platform was changed meanwhile.</source>
        <translation>「%1」は実行されませんでした：その間にプラットフォームが変更されました。</translation>
    </message>
</context>
<context>
    <name>extruder</name>
    <message>
        <source>Right Cooling Temperature</source>
        <translation>右の冷却温度</translation>
    </message>
    <message>
        <source>Left Cooling Temperature</source>
        <translation>左の冷却温度</translation>
    </message>
</context>
<context>
    <name>material</name>
    <message>
        <source>Custom Material</source>
        <translation>カスタム材料</translation>
    </message>
    <message>
        <source>Conductive PLA</source>
        <translation>導電性 PLA</translation>
    </message>
    <message>
        <source>Flexible Filament</source>
        <translation>フレキシブルフィラメント</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>ウッド</translation>
    </message>
</context>
<context>
    <name>motor</name>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効</translation>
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
        <translation>高精細</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>高速</translation>
    </message>
</context>
<context>
    <name>raft</name>
    <message>
        <source>Margin</source>
        <translation>マージン</translation>
    </message>
</context>
<context>
    <name>roll</name>
    <message>
        <source>Forward</source>
        <translation>正転</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>逆転</translation>
    </message>
</context>
<context>
    <name>temp</name>
    <message>
        <source>Extruder Current</source>
        <translation>ノズル現在温度</translation>
    </message>
    <message>
        <source>Extruder Target</source>
        <translation>ノズル目標温度</translation>
    </message>
    <message>
        <source>Right Current</source>
        <translation>右ノズル現在温度</translation>
    </message>
    <message>
        <source>Right Target</source>
        <translation>右ノズル目標温度</translation>
    </message>
    <message>
        <source>Left Current</source>
        <translation>左ノズル現在温度</translation>
    </message>
    <message>
        <source>Left Target</source>
        <translation>左ノズル目標温度</translation>
    </message>
    <message>
        <source>Platform Current</source>
        <translation>ベッド現在温度</translation>
    </message>
    <message>
        <source>Platform Target</source>
        <translation>ベッド目標温度</translation>
    </message>
</context>
<context>
    <name>tip</name>
    <message>
        <source>Extruder&apos;s temperature during printing.</source>
        <translation>プリント中のエクストルーダーの温度です。</translation>
    </message>
    <message>
        <source>Appropriate temperature of build plate can improve adhesion and help
large models avoid warping.</source>
        <translation>ビルドプレートを適切な温度にすると定着性が向上し、
大きなモデルの反りを防ぐのに役立ちます。</translation>
    </message>
    <message>
        <source>The setting time for maintaining heat balance before starting printing,
when set to 0, the printer starts printing immediately when the get the
purpose tempurature.</source>
        <translation>プリントを開始する前に熱平衡を保つための時間です。
0 に設定すると、目標温度に達した時点で
すぐにプリントを開始します。</translation>
    </message>
    <message>
        <source>Set printing temperature according to different layers for better quality.</source>
        <translation>品質を高めるため、レイヤーごとにプリント温度を設定します。</translation>
    </message>
    <message>
        <source>Select modules needed to control temperature when added, it will get work
during printing.</source>
        <translation>温度を制御するモジュールを選択します。追加した設定は
プリント中に適用されます。</translation>
    </message>
    <message>
        <source>Include selected temperature control start layer.</source>
        <translation>選択した温度制御の開始レイヤーを含みます。</translation>
    </message>
    <message>
        <source>Include selected temperature control end layer.</source>
        <translation>選択した温度制御の終了レイヤーを含みます。</translation>
    </message>
    <message>
        <source>Thickness of each layer. The less thickness of layers, the more time
will be used and the better model will be printed.</source>
        <translation>各レイヤーの厚さです。レイヤーが薄いほどプリント時間は
長くなりますが、仕上がりはきれいになります。</translation>
    </message>
    <message>
        <source>When printed with thinner layers, comparative thicker bottom layer
could improve adhesion and tolerance for non-perfect build plates.</source>
        <translation>薄いレイヤーでプリントする場合、初期レイヤーを比較的厚くすると
定着性が向上し、平らでないビルドプレートにも対応しやすくなります。</translation>
    </message>
    <message>
        <source>Base speed at which extruder moves during extrusion, which is the base
value of subsequent speeds counting.</source>
        <translation>押出し中にエクストルーダーが移動する基準速度です。
以降の各速度はこの値をもとに計算されます。</translation>
    </message>
    <message>
        <source>Speed at which extruder moves when not extruding filament.</source>
        <translation>フィラメントを押し出さずにエクストルーダーが移動するときの速度です。</translation>
    </message>
    <message>
        <source>The minimum movement speed during extrusion.</source>
        <translation>押出し中の最低移動速度です。</translation>
    </message>
    <message>
        <source>To limit the print speed of first layer, which will help with adhesion.
When enabling Raft, this limit will not apply.</source>
        <translation>初期レイヤーのプリント速度を制限し、定着性を高めます。
ラフトを有効にした場合、この制限は適用されません。</translation>
    </message>
    <message>
        <source>To limit the travel speed of first layer, which will help with adhesion.
When enabling Raft, this limit will not apply.</source>
        <translation>初期レイヤーの移動速度を制限し、定着性を高めます。
ラフトを有効にした場合、この制限は適用されません。</translation>
    </message>
    <message>
        <source>Slow down first few layers settings, improve successful rate; If you set
the option to 3 layers, 3 0mm/s, the speed at the layer 2 to layer 4 will
be 30mm/s The first layer is not controlled by the command; When
setting to 0, the command would not take effect.</source>
        <translation>最初の数層を減速してプリントの成功率を高めます。たとえば
3 レイヤー、30mm/s に設定すると、2 層目から 4 層目の速度は
30mm/s になります。1 層目はこの設定の対象外です。
0 に設定すると、この設定は無効になります。</translation>
    </message>
    <message>
        <source>When enabling &quot;Slow down for overhangs&quot;, extrusion lines of the wall 
will be divided into several groups according to different overhang degrees. 
And lines with different overhang degrees will be mapped to different printing speeds.</source>
        <translation>「オーバーハングで減速」を有効にすると、ウォールの押出しラインは 
オーバーハングの度合いに応じて複数のグループに分けられ、 
グループごとに異なるプリント速度が割り当てられます。</translation>
    </message>
    <message>
        <source>Length of filament to be pulled back into nozzle before extruder
traveling or changing, which help prevent from stringing and oozing.</source>
        <translation>エクストルーダーの移動や切替の前にノズルへ引き戻すフィラメントの長さです。
糸引きや垂れを防ぐのに役立ちます。</translation>
    </message>
    <message>
        <source>Used to reduce retraction, but stringing appears easily on top solid layer.
Choose &quot;No&quot; to avoid the issue.</source>
        <translation>リトラクションの回数を減らしますが、上面ソリッドレイヤーで糸引きが起きやすくなります。
この問題を避けるには「いいえ」を選択してください。</translation>
    </message>
    <message>
        <source>Number of paths superimposed for building the shell, more paths make thicker shell.</source>
        <translation>シェルを構成するパスの重ね数です。パスが多いほどシェルは厚くなります。</translation>
    </message>
    <message>
        <source>The maximum allowed overlap for perimeters inside a thin wall.</source>
        <translation>薄い壁の内部で外周同士が重なってもよい最大量です。</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing outer-most perimeter.</source>
        <translation>最も外側の外周をプリントする速度 (基準プリント速度に対する割合) です。</translation>
    </message>
    <message>
        <source>To limit the print speed of outer-most perimeter.</source>
        <translation>最も外側の外周のプリント速度を制限します。</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing inner perimeters
which is visible when print done.</source>
        <translation>内側の外周のうち、プリント後に見える部分をプリントする速度
(基準プリント速度に対する割合) です。</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing inner perimeters
which is invisible when print done.</source>
        <translation>内側の外周のうち、プリント後に見えない部分をプリントする速度
(基準プリント速度に対する割合) です。</translation>
    </message>
    <message>
        <source>Determines the rule of selecting layer start points.</source>
        <translation>各レイヤーの開始点を選ぶ規則を決めます。</translation>
    </message>
    <message>
        <source>All layer start points are aligned as close as possible to specified XY location.</source>
        <translation>すべてのレイヤーの開始点を、指定した XY 位置にできるだけ近づけてそろえます。</translation>
    </message>
    <message>
        <source>Priority use &quot;inner recess point&quot; as the start point, or use
&quot;closest to specific location&quot; as the start point.</source>
        <translation>「内側のくぼみ点」を優先して開始点にし、ない場合は
「指定位置に最も近い点」を開始点にします。</translation>
    </message>
    <message>
        <source>Layer start points are randomly distributed all over the model.</source>
        <translation>レイヤーの開始点をモデル全体にランダムに分散させます。</translation>
    </message>
    <message>
        <source>X-coordinate where all layer start points are aligned.</source>
        <translation>すべてのレイヤーの開始点をそろえる X 座標です。</translation>
    </message>
    <message>
        <source>Y-coordinate where all layer start points are aligned.</source>
        <translation>すべてのレイヤーの開始点をそろえる Y 座標です。</translation>
    </message>
    <message>
        <source>Allow to adjust start points location when needed, which select
a location as start point except &quot;closest to specific location&quot;.
Suggest to select &quot;No&quot; when printing upright reliefs.</source>
        <translation>必要に応じて開始点の位置を調整し、「指定位置に最も近い点」以外の
位置を開始点に選べるようにします。
直立したレリーフをプリントする場合は「いいえ」をお勧めします。</translation>
    </message>
    <message>
        <source>Number of solid layers on the upper surface of model.</source>
        <translation>モデルの上面のソリッドレイヤー数です。</translation>
    </message>
    <message>
        <source>Number of solid layers on the under surface of model.</source>
        <translation>モデルの底面のソリッドレイヤー数です。</translation>
    </message>
    <message>
        <source>Determines the interior solidity of the model.</source>
        <translation>モデル内部の充填の度合いを決めます。</translation>
    </message>
    <message>
        <source>Determines the infill pattern for the interior of model. Hexagon infill is with the
highest strength while line infill is with the shortest print time. Triangle infill takes
slightly more time than line infill, but with more cohesiveness between layers.</source>
        <translation>モデル内部のインフィルパターンを決めます。六角形インフィルは最も強度が高く、
ラインインフィルは最もプリント時間が短くなります。三角形インフィルはライン
インフィルより少し時間がかかりますが、レイヤー間の結合が強くなります。</translation>
    </message>
    <message>
        <source>
3D Infill is a 3D spiral infill shape, generally used when infilling density is lower,
and it is recommended to turn off combined infill function.</source>
        <translation>
3D インフィルは 3 次元のらせん状インフィルで、主にインフィル密度が低いときに使用します。
この場合はインフィルの結合機能をオフにすることをお勧めします。</translation>
    </message>
    <message>
        <source>The infill path direction of first layer (each triangle infill layer
has same path direction).</source>
        <translation>初期レイヤーのインフィルパスの方向です (三角形インフィルでは
各レイヤーのパス方向は同じです)。</translation>
    </message>
    <message>
        <source>The angle between two adjacent infill layers path.</source>
        <translation>隣り合うインフィルレイヤーのパスがなす角度です。</translation>
    </message>
    <message>
        <source>Percentage of extrusion width that will overlap between infill and perimeters.</source>
        <translation>インフィルと外周が重なる量 (押出し幅に対する割合) です。</translation>
    </message>
    <message>
        <source>It can be used to print the single layer model without seams. Under this circumstance,
the number of perimeter shells is constant to be 1, the density of infill is constant to be
0, and the number of top solid layers is default to be 0.</source>
        <translation>継ぎ目のない単層のモデルをプリントするときに使用します。この場合、
外周シェル数は 1、インフィル密度は 0 に固定され、
上面ソリッドレイヤー数の既定値は 0 になります。</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing top and bottom solid infill.</source>
        <translation>上面と底面のソリッドインフィルをプリントする速度 (基準プリント速度に対する割合) です。</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing interior infill.</source>
        <translation>内部のインフィルをプリントする速度 (基準プリント速度に対する割合) です。</translation>
    </message>
    <message>
        <source>This option allows to combine the overlapped infill to speed up printing.
After combined, infill will be thicker while the thickness of perimeter keeps
unchanged. And the combined layer height of Solid Infill is suggested not
more than 0.2mm.</source>
        <translation>重なったインフィルを結合してプリントを速くします。
結合するとインフィルは厚くなりますが、外周の厚さは変わりません。
ソリッドインフィルの結合後のレイヤー高さは
0.2mm 以下をお勧めします。</translation>
    </message>
    <message>
        <source>This option allows to combine the overlapped infill to speed up printing.
After combined, infill will be thicker while the thickness of perimeter keeps
unchanged. And the combined layer height of Sparse Infill is suggested not
more than 0.36mm.</source>
        <translation>重なったインフィルを結合してプリントを速くします。
結合するとインフィルは厚くなりますが、外周の厚さは変わりません。
スパースインフィルの結合後のレイヤー高さは
0.36mm 以下をお勧めします。</translation>
    </message>
    <message>
        <source>When printing area of an layer is smaller than the threshold area, Quovin 3D Slicer
will not do the combined infilling in this layer, to increase the printing time of
this layer and make sure filament has cooled down before printing next layer.</source>
        <translation>レイヤーのプリント面積がしきい値より小さい場合、Quovin 3D Slicer は
そのレイヤーでインフィルを結合せず、プリント時間を確保して、
次のレイヤーの前にフィラメントが冷えるようにします。</translation>
    </message>
    <message>
        <source>At regular intervals layer, force several solid layers to make model more
solid. 0 means not activated.</source>
        <translation>一定のレイヤー間隔で数層のソリッドレイヤーを強制的に入れ、モデルを
丈夫にします。0 の場合は無効です。</translation>
    </message>
    <message>
        <source>The number of solid layers force added.</source>
        <translation>強制的に追加するソリッドレイヤーの数です。</translation>
    </message>
    <message>
        <source>Add adding infill layer control command, which is helpful for strengthening
intensity of materials partly according to the need of model design. Infill flowrate
control has specific setted flowrate from start layer to end layer.</source>
        <translation>インフィル層の制御コマンドを追加します。モデルの設計に応じて
部分的に材料の強度を高めるのに役立ちます。開始レイヤーから
終了レイヤーまで、指定したインフィル流量で制御します。</translation>
    </message>
    <message>
        <source>Increase the infill density for model reinforcement when the area or width
is smaller than the set value.</source>
        <translation>面積または幅が設定値より小さい部分では、インフィル密度を上げて
モデルを補強します。</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing linear supports.</source>
        <translation>ライン状サポートをプリントする速度 (基準プリント速度に対する割合) です。</translation>
    </message>
    <message>
        <source>Determines the minimum horizontal space between model and supports,
which makes supports easier to be removed.</source>
        <translation>モデルとサポートの水平方向の最小間隔を決めます。
間隔があるとサポートを取り外しやすくなります。</translation>
    </message>
    <message>
        <source>Determines the vertical space between model and supports, which makes
supports easier to be removed.</source>
        <translation>モデルとサポートの垂直方向の間隔を決めます。
間隔があるとサポートを取り外しやすくなります。</translation>
    </message>
    <message>
        <source>Determines the vertical space between Raft and supports, which makes
supports easier to remove.</source>
        <translation>ラフトとサポートの垂直方向の間隔を決めます。
間隔があるとサポートを取り外しやすくなります。</translation>
    </message>
    <message>
        <source>Set path shape of linear support, polyline-shaped path is more beneficial for
support removal while grid-shaped path support structure is more stable.</source>
        <translation>ライン状サポートのパス形状を設定します。折れ線は取り外しやすく、
グリッドはサポート構造がより安定します。</translation>
    </message>
    <message>
        <source>Set support path density, the larger path density makes more stable
support, but longer printing time and more filament consumption as well.</source>
        <translation>サポートのパス密度を設定します。密度が高いほどサポートは安定しますが、
プリント時間が長くなり、フィラメントの消費も増えます。</translation>
    </message>
    <message>
        <source>Determines the space between adjacent support paths. Smaller space give finer
surface supported, but take more time to print and against to supports removing.</source>
        <translation>隣り合うサポートパスの間隔を決めます。間隔が狭いほど支える面はきれいになりますが、
プリントに時間がかかり、サポートを取り外しにくくなります。</translation>
    </message>
    <message>
        <source>The angle between support printing path and the first layer infill printing path.</source>
        <translation>サポートのプリントパスと初期レイヤーのインフィルパスがなす角度です。</translation>
    </message>
    <message>
        <source>Setting higher thickness to get the more solid support, while lower thickness
result in easy-remove support.</source>
        <translation>厚くするとサポートは丈夫になり、薄くすると
サポートを取り外しやすくなります。</translation>
    </message>
    <message>
        <source>Solid top of linear supports will improve printing quality of interface between
model and supports, but makes supports harder to remove.</source>
        <translation>ライン状サポートの上面をソリッドにすると、モデルとサポートの境界面の
プリント品質は向上しますが、サポートを取り外しにくくなります。</translation>
    </message>
    <message>
        <source>Extend the supports horizontally to avoid the lack of supports at the edge of the model.</source>
        <translation>サポートを水平方向に拡張し、モデルの端でサポートが不足しないようにします。</translation>
    </message>
    <message>
        <source>Print ountline of line support region or not? Print outline to aviod the problem
of incomplete region with line support, otherwise it is better to strip support.</source>
        <translation>ライン状サポート領域の輪郭をプリントするかどうかを選びます。輪郭をプリントすると
領域の欠けを防げます。プリントしない場合はサポートを取り外しやすくなります。</translation>
    </message>
    <message>
        <source>The addition of a support base plate helps stabilize support printing.</source>
        <translation>サポートの土台を追加すると、サポートのプリントが安定します。</translation>
    </message>
    <message>
        <source>The greater the density of the bottom valve, the stronger and stronger it takes, the longer the printing time required.</source>
        <translation>底部の密度が高いほどサポートは丈夫になりますが、プリント時間は長くなります。</translation>
    </message>
    <message>
        <source>Percentage of Base Print Speed for printing treelike support.</source>
        <translation>ツリー状サポートをプリントする速度 (基準プリント速度に対する割合) です。</translation>
    </message>
    <message>
        <source>Number of paths superimposed for building treelike support shell.
More paths will generate a thicker skin.</source>
        <translation>ツリー状サポートのシェルを構成するパスの重ね数です。
パスが多いほど外皮は厚くなります。</translation>
    </message>
    <message>
        <source>Auto setup Z Hop parameters. Lift the extruder or lower the platform
when the extruder is traveling, to avoid the tree support from being
knocked down by the extruder.</source>
        <translation>Z ホップのパラメーターを自動設定します。エクストルーダーの移動中に
エクストルーダーを上げるかベッドを下げ、
ツリーサポートがエクストルーダーに倒されるのを防ぎます。</translation>
    </message>
    <message>
        <source>Creates a raft below the model which can help with adhesion and tolerance for non-perfect build plates.</source>
        <translation>モデルの下にラフトを作成します。定着性が向上し、平らでないビルドプレートにも対応しやすくなります。</translation>
    </message>
    <message>
        <source>Raft offset from the outline of the model&apos;s first layer.</source>
        <translation>モデルの初期レイヤーの輪郭からラフトまでのオフセットです。</translation>
    </message>
    <message>
        <source>Determines the vertical space between model and raft, which makes raft easier to be removed.</source>
        <translation>モデルとラフトの垂直方向の間隔を決めます。間隔があるとラフトを取り外しやすくなります。</translation>
    </message>
    <message>
        <source>Set the extrusion ratio for the first layer; the higher the extrusion ratio,
the better the first layer and the more difficult for the raft to be removed.</source>
        <translation>ラフトの上の 1 層目の押出し倍率を設定します。倍率が高いほど
1 層目の仕上がりは良くなりますが、ラフトは取り外しにくくなります。</translation>
    </message>
    <message>
        <source>Limits the print speed of the first layer above raft to make models stick to raft better.</source>
        <translation>ラフトの上の 1 層目のプリント速度を制限し、モデルをラフトに密着させます。</translation>
    </message>
    <message>
        <source>Higher bottom layer height will improve adhesion for non-perfect build plates.
When build plate temperature is high, the thicker raft also has better insulation.</source>
        <translation>底面レイヤーを厚くすると、平らでないビルドプレートでの定着性が向上します。
ビルドプレートの温度が高い場合は、厚いラフトほど断熱性も高くなります。</translation>
    </message>
    <message>
        <source>Wider bottom path width makes it easier to paste raft to the build plate,
but the wider path requires the lower printing speed.</source>
        <translation>底面のパス幅を広くするとラフトがビルドプレートに密着しやすくなりますが、
パスが広いほどプリント速度を下げる必要があります。</translation>
    </message>
    <message>
        <source>The higher filling density, the more stable the raft will paste to build
plate, the longer printing time.</source>
        <translation>充填密度が高いほどラフトはビルドプレートに安定して密着しますが、
プリント時間は長くなります。</translation>
    </message>
    <message>
        <source>The higher layer height, the wider extrusion, the slower printing speed
should be chosen, or extruder will not be able to extrusion in time.</source>
        <translation>レイヤー高さが高く押出し幅が広いほど、プリント速度を遅くしてください。
遅くしないと、エクストルーダーの押出しが追いつきません。</translation>
    </message>
    <message>
        <source>The thickness of middle raft (transition layers).</source>
        <translation>中間ラフト (遷移レイヤー) の厚さです。</translation>
    </message>
    <message>
        <source>The layers of middle raft (transition layers).</source>
        <translation>中間ラフト (遷移レイヤー) のレイヤー数です。</translation>
    </message>
    <message>
        <source>The lower printing speed, the easier to paste transition layer on bottom layer,
the more printing time it will take.</source>
        <translation>プリント速度が遅いほど遷移レイヤーが底面レイヤーに密着しやすくなりますが、
プリント時間は長くなります。</translation>
    </message>
    <message>
        <source>The thickness of raft top solid layers.</source>
        <translation>ラフト上面のソリッドレイヤーの厚さです。</translation>
    </message>
    <message>
        <source>The layers of top raft, when build plate temperature is higher than %1,
it is recommended to print more layers to improve the thermal insulation.</source>
        <translation>上面ラフトのレイヤー数です。ビルドプレートの温度が %1 より高い場合は、
断熱性を高めるためにレイヤー数を増やすことをお勧めします。</translation>
    </message>
    <message>
        <source>The lower speed, the better surface finish the top raft will have, the
longer printing time.</source>
        <translation>速度が遅いほど上面ラフトの表面はきれいになりますが、
プリント時間は長くなります。</translation>
    </message>
    <message>
        <source>Print an extra extrusion path before model printing for stable extrusion later.</source>
        <translation>モデルをプリントする前に追加の押出しパスをプリントし、その後の押出しを安定させます。</translation>
    </message>
    <message>
        <source>Determines the spacing between pre-extrusion path and the outline of the model&apos;s first layer.</source>
        <translation>プレ押出しパスとモデルの初期レイヤーの輪郭との間隔を決めます。</translation>
    </message>
    <message>
        <source>Determines the length of pre-extrusion path.</source>
        <translation>プレ押出しパスの長さを決めます。</translation>
    </message>
    <message>
        <source>Speed at which the filament is pre-extruded.</source>
        <translation>フィラメントをプレ押出しする速度です。</translation>
    </message>
    <message>
        <source>Creates a wall around the model to scrape oozing from the idle extruder.
It&apos;s suggested to enable in dual extrusion printing.</source>
        <translation>モデルの周囲にウォールを作成し、待機中のエクストルーダーから垂れた材料をぬぐいます。
デュアル押出しのプリントでは有効にすることをお勧めします。</translation>
    </message>
    <message>
        <source>Number of paths superimposed for building wall. More paths will
generate a higher strength wall but take more print time.</source>
        <translation>ワイプウォールを構成するパスの重ね数です。パスが多いほど
ウォールは丈夫になりますが、プリント時間は長くなります。</translation>
    </message>
    <message>
        <source>Determines the spacing between model and wall.</source>
        <translation>モデルとワイプウォールの間隔を決めます。</translation>
    </message>
    <message>
        <source>Speed at which the wall is printed.</source>
        <translation>ワイプウォールをプリントする速度です。</translation>
    </message>
    <message>
        <source>Expand the outline of model&apos;s bottom layers to a Brim which helps
anchor the edges of the model to the plate to avoid warping.</source>
        <translation>モデルの底面レイヤーの輪郭を広げてブリムを作ります。
モデルの端をプレートに固定し、反りを防ぎます。</translation>
    </message>
    <message>
        <source>The contact area between the model and the build plate. If the data
lower than this value, birm will be added automatically.</source>
        <translation>モデルとビルドプレートの接地面積です。接地面積が
この値より小さい場合、ブリムが自動的に追加されます。</translation>
    </message>
    <message>
        <source>The width of Brim, the wider brim is, the more stable it will be
the longer it will take.</source>
        <translation>ブリムの幅です。幅が広いほど安定しますが、
プリント時間は長くなります。</translation>
    </message>
    <message>
        <source>A smaller gap can improve the connection strength while
a larger gap will make disassembling easier.</source>
        <translation>隙間を小さくすると接合強度が上がり、
隙間を大きくすると取り外しやすくなります。</translation>
    </message>
    <message>
        <source>The more layer of Brim the better anchoring the edges of the model,
the harder to remove.</source>
        <translation>ブリムのレイヤー数が多いほどモデルの端がしっかり固定されますが、
取り外しにくくなります。</translation>
    </message>
    <message>
        <source>Speed at which the Brim is printed.</source>
        <translation>ブリムをプリントする速度です。</translation>
    </message>
    <message>
        <source>The width of extrusion path. The default value is 0.4mm which equals the diameter of nozzle.</source>
        <translation>押出しパスの幅です。既定値はノズル径と同じ 0.4mm です。</translation>
    </message>
    <message>
        <source>Determines the extrusion path resolution when model is over-detailed. The bigger the value is,
the lower path coordinate resolution is. However, the extrusion precision will be higher.</source>
        <translation>モデルが細かすぎる場合の押出しパスの解像度を決めます。値が大きいほど
パス座標の解像度は下がりますが、押出しの精度は高くなります。</translation>
    </message>
    <message>
        <source>Extrusion multiplier for all extrusion movements.</source>
        <translation>すべての押出し動作に適用する押出し倍率です。</translation>
    </message>
    <message>
        <source>Extrusion multiplier for the first layer extrusion movement.</source>
        <translation>初期レイヤーの押出し動作に適用する押出し倍率です。</translation>
    </message>
    <message>
        <source>Go over the top surface one additional time, but this time extruding very
little material. This is meant to melt the plastic on top further, creating a
smoother surface. The pressure is the nozzle chamber is kept high so that
the creases in the surface are filled with material.</source>
        <translation>上面をもう一度なぞり、今度はごく少量の材料を押し出します。
上面のプラスチックをさらに溶かして、表面をより滑らかにします。
ノズル内の圧力は高く保たれ、表面のしわが
材料で埋められます。</translation>
    </message>
    <message>
        <source>Randomly jitter while printing the outer wall, so that the surface has a
rough and fuzzy look.</source>
        <translation>外側のウォールをプリントするときにランダムに振動させ、
表面をざらざらした質感にします。</translation>
    </message>
    <message>
        <source>Jitter only the parts&apos; outlines ans not the parts&apos; holes.</source>
        <translation>パーツの外側の輪郭のみ振動させ、パーツの穴には適用しません。</translation>
    </message>
    <message>
        <source>The width within which to jitter, It&apos;s advised to keep this below the outer
wall width, since the inner walls are unaltered.</source>
        <translation>振動させる幅です。内側のウォールは変わらないため、
外側のウォールの幅より小さくすることをお勧めします。</translation>
    </message>
    <message>
        <source>The average distance between the random points introduced on each line segment.
Note that the original points of the polygon are discarded, so a high smoothness
results in a reduction of the resolution, This value must be higher than half the Fuzzy
Skin Thickness.</source>
        <translation>各線分に追加するランダムな点の平均距離です。
ポリゴンの元の点は破棄されるため、滑らかさを高くすると
解像度が下がります。この値はファジースキンの厚さの
半分より大きくする必要があります。</translation>
    </message>
    <message>
        <source>This parameter refers to the nozzle&apos;s ability to extrude material in a given time.
Different materials have different parameters, and higher extrusion rates
allow for higher printing speeds.</source>
        <translation>ノズルが一定時間に押し出せる材料の量を示すパラメーターです。
材料によって値は異なり、押出し量が多いほど
プリント速度を上げられます。</translation>
    </message>
    <message>
        <source>Set up the time to turn on the cooling fan.</source>
        <translation>冷却ファンをオンにするタイミングを設定します。</translation>
    </message>
    <message>
        <source>You can set different fan speed based on the different layer structure. Setting
air flow according to different model structure, improving cooling quality.</source>
        <translation>レイヤーの構造に応じてファン速度を変えられます。
モデルの構造に合わせて風量を設定し、冷却の質を高めます。</translation>
    </message>
    <message>
        <source>Set the status of cooling fan on the printer backboard.</source>
        <translation>プリンター背面の冷却ファンの状態を設定します。</translation>
    </message>
    <message>
        <source>When the print area of one layer is less than the area threshold, printer will
slow down to ensure enough time for filament cooling.</source>
        <translation>1 レイヤーのプリント面積がしきい値より小さい場合、プリンターは
減速して、フィラメントが冷えるのに十分な時間を確保します。</translation>
    </message>
    <message>
        <source>When the print area of one layer is less than the area threshold, printer will
delay printing to ensure enough time for filament cooling. Printer doesn&apos;t
delay printing for filament cooling if the Delay Area Threshold is 0.</source>
        <translation>1 レイヤーのプリント面積がしきい値より小さい場合、プリンターは
プリントを待機して、フィラメントが冷えるのに十分な時間を確保します。
待機する面積のしきい値が 0 の場合、冷却のための待機は行いません。</translation>
    </message>
    <message>
        <source>The maximum delay time for filament cooling.</source>
        <translation>フィラメント冷却のための最大待機時間です。</translation>
    </message>
    <message>
        <source>Compensation model %1 axis size, set positive to enlarge height
and set negative to reduce height.</source>
        <translation>モデルの %1 軸方向のサイズを補正します。正の値で拡大し、
負の値で縮小します。</translation>
    </message>
    <message>
        <source>Adjust extrusion paths to compensate printing error.</source>
        <translation>押出しパスを調整してプリントの誤差を補正します。</translation>
    </message>
    <message>
        <source>Adjust the model&apos;s outer diameter, set positive to enlarge dimension
and set negative to shrink dimension.</source>
        <translation>モデルの外径を調整します。正の値で寸法を大きくし、
負の値で寸法を小さくします。</translation>
    </message>
    <message>
        <source>Adjust the model&apos;s inner diameter, set positive to enlarge dimension
and set negative to shrink dimension.</source>
        <translation>モデルの内径を調整します。正の値で寸法を大きくし、
負の値で寸法を小さくします。</translation>
    </message>
    <message>
        <source>Speed at which the Wiping Tower is printed.</source>
        <translation>ワイプタワーをプリントする速度です。</translation>
    </message>
    <message>
        <source>Using the bottom up branch of Post to support model, it&apos;s suited to
support the irregular surface, less filament consumption.</source>
        <translation>下から上へ枝分かれする支柱でモデルを支えます。
不規則な面を支えるのに適しており、フィラメントの消費が少なくなります。</translation>
    </message>
    <message>
        <source>Using pillar to identify the support area, those area will generate
linear supports after slice done, it&apos;s suited to support flat surface
with large area, more filament consumption.</source>
        <translation>ピラーでサポート領域を指定し、スライス後にその領域へ
ライン状サポートを生成します。面積の大きい平らな面を
支えるのに適していますが、フィラメントの消費は多くなります。</translation>
    </message>
    <message>
        <source>The parameters used to judge whether the model surface need to generate
the supports. The higher the value, the less the supports.</source>
        <translation>モデルの面にサポートが必要かどうかを判定するパラメーターです。
値が大きいほどサポートは少なくなります。</translation>
    </message>
    <message>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation>サポートの支柱の直径です。直径が大きいほど
丈夫になりますが、取り外しにくくなります。</translation>
    </message>
    <message>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation>底部の支柱の直径です。直径が大きいほどサポートが
ビルドプレートに密着しやすくなりますが、取り外しにくくなります。</translation>
    </message>
    <message>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation>サポート底部の太い部分の高さです。高いほど
サポートの底部は丈夫になりますが、取り外しにくくなります。</translation>
    </message>
    <message>
        <source>Used to identify the widen of the support area of the pillar, the smaller
size of pillar the finer the area identification, the longer the time automatic
 support and slice, and against to manually add or delete.</source>
        <translation>ピラーのサポート領域の幅を指定します。ピラーが小さいほど
領域を細かく指定できますが、自動サポートとスライスの時間が
 長くなり、手動での追加や削除がしにくくなります。</translation>
    </message>
    <message>
        <source>Only create the supports contact with the build plate.</source>
        <translation>ビルドプレートに接するサポートのみを作成します。</translation>
    </message>
    <message>
        <source>After finished cutting,the new model will be in their original position,
won&apos;t be shifted automatically anymore.</source>
        <translation>カット後、新しいモデルは元の位置のままで、
自動的に移動しなくなります。</translation>
    </message>
    <message>
        <source>Optimized effect of tool path and shorten the span of tool path to
improve the effect of floating printing.</source>
        <translation>ツールパスを最適化して橋渡しの距離を短くし、
空中部分のプリントの仕上がりを向上させます。</translation>
    </message>
    <message>
        <source>When the floating area is less than the specified threshold area,
bridge function is not available.</source>
        <translation>空中部分の面積が指定したしきい値より小さい場合、
ブリッジ機能は使用されません。</translation>
    </message>
    <message>
        <source>The ratio of the bridge print speed to the reference speed.</source>
        <translation>基準速度に対するブリッジのプリント速度の割合です。</translation>
    </message>
    <message>
        <source>Lift the extruder or lower the platform when traveling to avoid
the extruder from bumping into the model.</source>
        <translation>移動時にエクストルーダーを上げるかベッドを下げ、
エクストルーダーがモデルにぶつかるのを防ぎます。</translation>
    </message>
    <message>
        <source>The height at which the extruder is lifted or the platform is
lowered when the extruder is traveling.</source>
        <translation>エクストルーダーの移動時に、エクストルーダーを上げる高さ、
またはベッドを下げる高さです。</translation>
    </message>
    <message>
        <source>When the traveling distance is less than the specified value,
the Z Hop is not performed.</source>
        <translation>移動距離が指定した値より短い場合、
Z ホップは行いません。</translation>
    </message>
    <message>
        <source>Print one model completely and then print the next one. It can reduce the stringing
caused by the nozzle moving back and forth between models.</source>
        <translation>1 つのモデルをすべてプリントしてから次のモデルをプリントします。
モデル間をノズルが行き来することによる糸引きを減らせます。</translation>
    </message>
    <message>
        <source>Maximum distance from the nozzle center to the extruder border. 
In order to avoid the collision between the extruder and models, 
model spacing must be greater than this distance. If raft or brim
is enabled, the model spacing needs to be additionally increased 
by the maximum width of raft or brim.</source>
        <translation>ノズル中心からエクストルーダーの外側までの最大距離です。 
エクストルーダーとモデルの衝突を避けるため、 
モデルの間隔はこの距離より大きくする必要があります。ラフトや
ブリムを有効にした場合は、ラフトやブリムの最大幅の分だけ 
さらに間隔を広げる必要があります。</translation>
    </message>
    <message>
        <source>The minimum distance from the bottom of the nozzle to the Y-axis screw. 
In order to avoid the collision between the gantry and models, only one
model is allowed to exceed this height.</source>
        <translation>ノズルの下端から Y 軸のねじまでの最小距離です。 
ガントリーとモデルの衝突を避けるため、この高さを超えられるのは
1 つのモデルだけです。</translation>
    </message>
    <message>
        <source>Model File</source>
        <translation>モデルファイル</translation>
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
