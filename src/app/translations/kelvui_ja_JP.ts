<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>KelvAboutWidget</name>
    <message>
        <location filename="../shell/KelvAboutWidget.cpp" line="106"/>
        <source>Kelvari is made by Norvast Technology Co., Ltd.</source>
        <translation>Kelvari は Norvast Technology Co., Ltd. が開発しています。</translation>
    </message>
    <message>
        <location filename="../shell/KelvAboutWidget.cpp" line="107"/>
        <source>Copyright (C) Norvast Technology Co., Ltd. All rights reserved.</source>
        <translation>Copyright (C) Norvast Technology Co., Ltd. All rights reserved.</translation>
    </message>
    <message>
        <location filename="../shell/KelvAboutWidget.cpp" line="114"/>
        <source>Product version:</source>
        <translation>製品バージョン:</translation>
    </message>
</context>
<context>
    <name>KelvBatchActionLogoWidget</name>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="16"/>
        <source>Attach a Logo</source>
        <translation>ロゴを付ける</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="22"/>
        <source>Choose an image file:</source>
        <translation>画像ファイルを選択:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="27"/>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="44"/>
        <source>Open an image</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="50"/>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="62"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="51"/>
        <source>Fail to load </source>
        <translation>読み込めません: </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="51"/>
        <source>, unknown image format, please check it.</source>
        <translation>（不明な画像形式です。確認してください）</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionLogoWidget.cpp" line="62"/>
        <source>Please select an image as logo.</source>
        <translation>ロゴにする画像を選択してください。</translation>
    </message>
</context>
<context>
    <name>KelvBatchActionPlacementWidget</name>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="48"/>
        <source>Horizontal Position</source>
        <translation>水平方向の位置</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="51"/>
        <source>Right aligned</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="52"/>
        <source>Left aligned</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="53"/>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="66"/>
        <source>Center aligned</source>
        <translation>中央揃え</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="61"/>
        <source>Vertical Position</source>
        <translation>垂直方向の位置</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="63"/>
        <source>Bottom aligned</source>
        <translation>下揃え</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="65"/>
        <source>Top aligned</source>
        <translation>上揃え</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="86"/>
        <source>Opacity:</source>
        <translation>不透明度:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="107"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionPlacementWidget.cpp" line="108"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>KelvBatchActionResizeWidget</name>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="14"/>
        <source>Change the image sizes</source>
        <translation>画像サイズの変更</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="19"/>
        <source>Pixels</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="26"/>
        <source>Fixed Scale Percent</source>
        <translation>倍率 (%) を指定</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="27"/>
        <source>Fixed Longer Edge by Pixel</source>
        <translation>長辺をピクセルで指定</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="28"/>
        <source>Fixed Shorter Edge by Pixel</source>
        <translation>短辺をピクセルで指定</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="30"/>
        <source>Fixed Width by Pixel:</source>
        <translation>幅をピクセルで指定:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="31"/>
        <source>Fixed Height by Pixel:</source>
        <translation>高さをピクセルで指定:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="33"/>
        <source>Fixed Width and Height by Pixel:</source>
        <translation>幅と高さをピクセルで指定:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="37"/>
        <source>Fixed Width and Height by Scale:</source>
        <translation>幅と高さを倍率で指定:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="50"/>
        <source>Width:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="52"/>
        <source>Height:</source>
        <translation>高さ:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="73"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionResizeWidget.cpp" line="75"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>KelvBatchActionTextWidget</name>
    <message>
        <location filename="../batch/KelvBatchActionTextWidget.cpp" line="29"/>
        <source>Add text</source>
        <translation>テキストを追加</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionTextWidget.cpp" line="35"/>
        <source>Text:</source>
        <translation>テキスト:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionTextWidget.cpp" line="40"/>
        <source>Input your text here!</source>
        <translation>ここにテキストを入力してください</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionTextWidget.cpp" line="72"/>
        <source>Font:</source>
        <translation>フォント:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionTextWidget.cpp" line="77"/>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionTextWidget.cpp" line="78"/>
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionTextWidget.cpp" line="79"/>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionTextWidget.cpp" line="84"/>
        <source>Size:</source>
        <translation>サイズ:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionTextWidget.cpp" line="96"/>
        <source>Color:</source>
        <translation>カラー:</translation>
    </message>
</context>
<context>
    <name>KelvBatchActionWidget</name>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="55"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="165"/>
        <source>Fixed Width by Pixel</source>
        <translation>幅をピクセルで指定</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="55"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="165"/>
        <source>Fixed Height by Pixel</source>
        <translation>高さをピクセルで指定</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="56"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="166"/>
        <source>Fixed Longer Edge</source>
        <translation>長辺を指定</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="56"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="166"/>
        <source>Fixed Shorter Edge</source>
        <translation>短辺を指定</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="57"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="165"/>
        <source>Fixed Scale</source>
        <translation>倍率を指定</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="57"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="166"/>
        <source>Fixed Both by Pixel</source>
        <translation>幅と高さをピクセルで指定</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="58"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="167"/>
        <source>Fixed Both by Scale</source>
        <translation>幅と高さを倍率で指定</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="72"/>
        <source>Set Actions</source>
        <translation>アクションの設定</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="93"/>
        <source>Step 2: Double click the action tree item to add actions.</source>
        <translation>ステップ 2: アクション ツリーの項目をダブルクリックしてアクションを追加します。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="97"/>
        <source>Doubleclick to add actions</source>
        <translation>ダブルクリックでアクションを追加</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="107"/>
        <source>Selected Actions</source>
        <translation>選択したアクション</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="115"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="138"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="116"/>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="117"/>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="126"/>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="134"/>
        <source>Load</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="137"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="582"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="141"/>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="142"/>
        <source>Load From File</source>
        <translation>ファイルから読み込み</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="150"/>
        <source>Adjust</source>
        <translation>調整</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="151"/>
        <source>Beautify</source>
        <translation>美肌</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="152"/>
        <source>Color Effects</source>
        <translation>カラー効果</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="153"/>
        <source>Blur Sharpen and Noise</source>
        <translation>ぼかし・シャープ・ノイズ</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="154"/>
        <source>Lens</source>
        <translation>レンズ</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="155"/>
        <source>Distortion</source>
        <translation>ゆがみ</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="160"/>
        <source>Rotation</source>
        <translation>回転</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="161"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="361"/>
        <source>CCW 90 Degrees</source>
        <translation>左へ 90 度回転</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="161"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="362"/>
        <source>CW 90 Degrees</source>
        <translation>右へ 90 度回転</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="161"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="363"/>
        <source>180 Degrees</source>
        <translation>180 度回転</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="161"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="364"/>
        <source>Horizontal Flip</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="162"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="365"/>
        <source>Vertical Flip</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="164"/>
        <source>Resize</source>
        <translation>サイズ変更</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="169"/>
        <source>Add a Logo</source>
        <translation>ロゴを追加</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="170"/>
        <source>Image Logo</source>
        <translation>画像ロゴ</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="171"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="172"/>
        <source>Add a Text</source>
        <translation>テキストを追加</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="181"/>
        <source>Critical Error</source>
        <translation>重大なエラー</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="181"/>
        <source>Parsing error for file %1</source>
        <translation>ファイル %1 の解析エラー</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="294"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="578"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="589"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="598"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="623"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="646"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="307"/>
        <source>You have to add at least one image before adding actions.</source>
        <translation>アクションを追加する前に、画像を 1 つ以上追加してください。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="371"/>
        <source>Rotate:</source>
        <translation>回転:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="388"/>
        <source>Resize to percent :</source>
        <translation>サイズ変更 (%): </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="391"/>
        <source>Resize longer edge to :</source>
        <translation>長辺のサイズ変更: </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="391"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="394"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="397"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="400"/>
        <source> pixels</source>
        <translation> ピクセル</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="394"/>
        <source>Resize shorter edge to :</source>
        <translation>短辺のサイズ変更: </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="397"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="403"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="406"/>
        <source>Resize to width :</source>
        <translation>幅のサイズ変更: </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="400"/>
        <source>Resize to height :</source>
        <translation>高さのサイズ変更: </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="403"/>
        <source> pixel, height </source>
        <translation> ピクセル、高さ </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="403"/>
        <source> pixel</source>
        <translation> ピクセル</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="406"/>
        <source> %, height </source>
        <translation> %、高さ </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="424"/>
        <source>Add a logo</source>
        <translation>ロゴを追加</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="438"/>
        <source>Add a text</source>
        <translation>テキストを追加</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="557"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="566"/>
        <source>Please at least choose one picture.</source>
        <translation>画像を 1 つ以上選択してください。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="569"/>
        <source>Choose a Kelvari batch action file (*.kba)</source>
        <translation>Kelvari 一括処理アクション ファイルを選択 (*.kba)</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="578"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="598"/>
        <source>No any action.</source>
        <translation>アクションがありません。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="583"/>
        <source>Input or select the name to identify this action preset</source>
        <translation>このアクション プリセットの名前を入力または選択してください</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="589"/>
        <source>A preset name holds only letters, digits, blanks and hyphens.</source>
        <translation>プリセット名に使えるのは英字、数字、空白、ハイフンだけです。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="601"/>
        <source>Save as .kba file</source>
        <translation>.kba ファイルとして保存</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="615"/>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="637"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="616"/>
        <source>&apos; is already used, do you want to override it?</source>
        <translation>&apos; は既に使われています。上書きしますか?</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="623"/>
        <source>Failed to save: </source>
        <translation>保存できませんでした: </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="638"/>
        <source>Delete this action preset: </source>
        <translation>次のアクション プリセットを削除します: </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchActionWidget.cpp" line="646"/>
        <source>Failed to delete: </source>
        <translation>削除できませんでした: </translation>
    </message>
    <message>
        <source>The action preset &quot;%1&quot; is damaged or empty: it holds no action that could be read. The selected actions stay as they were.</source>
        <translation>アクション プリセット「%1」は破損しているか空です。読み取れるアクションがありません。選択したアクションは変更されません。</translation>
    </message>
    <message>
        <source>The action preset &quot;%1&quot; is damaged. Only the actions before the damage could be loaded.</source>
        <translation>アクション プリセット「%1」は破損しています。破損箇所より前のアクションだけを読み込みました。</translation>
    </message>
    <message>
        <source>The action preset &quot;%1&quot; could not be read: it is damaged or was saved by a newer version of Kelvari. The selected actions stay as they were.</source>
        <translation>アクション プリセット「%1」を読み取れませんでした。破損しているか、新しいバージョンの Kelvari で保存されています。選択したアクションは変更されません。</translation>
    </message>
    <message>
        <source>The action preset &quot;%1&quot; could not be opened: it is gone or may not be read. The selected actions stay as they were.</source>
        <translation>アクション プリセット「%1」を開けませんでした。存在しないか、読み取りが許可されていません。選択したアクションは変更されません。</translation>
    </message>
    <message>
        <source>Kelvari Batch Actions</source>
        <translation>Kelvari 一括処理アクション</translation>
    </message>
</context>
<context>
    <name>KelvBatchControl</name>
    <message>
        <location filename="../batch/KelvBatchControl.cpp" line="260"/>
        <source>Tool not found: </source>
        <translation>ツールが見つかりません: </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchControl.cpp" line="265"/>
        <location filename="../batch/KelvBatchControl.cpp" line="322"/>
        <source>Apply:</source>
        <translation>適用:</translation>
    </message>
</context>
<context>
    <name>KelvBatchDialog</name>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="46"/>
        <source>Batch Processing</source>
        <translation>一括処理</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="69"/>
        <source> Step 1: Select Images </source>
        <translation> ステップ 1: 画像の選択 </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="70"/>
        <source> Step 2: Add Actions </source>
        <translation> ステップ 2: アクションの追加 </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="71"/>
        <source> Step 3: Set Output </source>
        <translation> ステップ 3: 出力の設定 </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="81"/>
        <source>&lt;&lt;Back</source>
        <translation>&lt;&lt;戻る</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="82"/>
        <source>Next&gt;&gt;</source>
        <translation>次へ&gt;&gt;</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="83"/>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="84"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="183"/>
        <source>No Action Selected</source>
        <translation>アクションが選択されていません</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="184"/>
        <source>You haven&apos;t selected any actions, do you want to continue? Batch without any actions can only be used to convert the format, change filename, or change image quality. Press Ok to continue.</source>
        <translation>アクションが選択されていません。続行しますか? アクションのない一括処理では、形式の変換、ファイル名の変更、画質の変更だけができます。続行するには [OK] を押してください。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="194"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="194"/>
        <source>No Image Selected</source>
        <translation>画像が選択されていません</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="225"/>
        <location filename="../batch/KelvBatchDialog.cpp" line="292"/>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="269"/>
        <source>Affected </source>
        <translation>処理済み: </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="269"/>
        <source> images, used </source>
        <translation> 枚、所要時間: </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="270"/>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="271"/>
        <source>Read/Write uses: %1 ms, processing uses: %2 ms</source>
        <translation>読み書き: %1 ms、処理: %2 ms</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="274"/>
        <source>Not processed: </source>
        <translation>未処理: </translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchDialog.cpp" line="296"/>
        <source>Continue</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Damaged and incomplete, processed as far as they could be read: </source>
        <translation>破損していて不完全なため、読み取れた部分だけを処理: </translation>
    </message>
</context>
<context>
    <name>KelvBatchImageStep</name>
    <message>
        <location filename="../batch/KelvBatchImageStep.cpp" line="123"/>
        <source>Loading:</source>
        <translation>読み込み中:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchImageStep.cpp" line="127"/>
        <source>Loaded:</source>
        <translation>読み込み済み:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchImageStep.cpp" line="130"/>
        <source>Not saved:</source>
        <translation>未保存:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchImageStep.cpp" line="148"/>
        <source>Saved:</source>
        <translation>保存済み:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchImageStep.cpp" line="148"/>
        <source>Failed to save:</source>
        <translation>保存できませんでした:</translation>
    </message>
    <message>
        <source>Damaged and incomplete, processed as far as it could be read:</source>
        <translation>破損していて不完全なため、読み取れた部分だけを処理:</translation>
    </message>
</context>
<context>
    <name>KelvBatchInfoWidget</name>
    <message>
        <location filename="../batch/KelvBatchInfoWidget.cpp" line="19"/>
        <source>Batch Output</source>
        <translation>一括処理の出力</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInfoWidget.cpp" line="25"/>
        <source>Feedback Information</source>
        <translation>処理状況</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInfoWidget.cpp" line="39"/>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInfoWidget.cpp" line="42"/>
        <location filename="../batch/KelvBatchInfoWidget.cpp" line="68"/>
        <source>Exit Batch Mode</source>
        <translation>一括処理モードを終了</translation>
    </message>
</context>
<context>
    <name>KelvBatchInputWidget</name>
    <message>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="25"/>
        <source>Select Input Images</source>
        <translation>入力画像の選択</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="31"/>
        <source>Step 1: Select image files, the first picture will be shown on canvas.</source>
        <translation>ステップ 1: 画像ファイルを選択します。最初の画像がキャンバスに表示されます。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="38"/>
        <source>Add Image Files</source>
        <translation>画像ファイルを追加</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="39"/>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="115"/>
        <source>Add a Folder</source>
        <translation>フォルダーを追加</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="40"/>
        <source>Remove Selected</source>
        <translation>選択項目を削除</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="41"/>
        <source>Clear All</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchInputWidget.cpp" line="110"/>
        <source>Add Images</source>
        <translation>画像の追加</translation>
    </message>
</context>
<context>
    <name>KelvBatchOutputWidget</name>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="37"/>
        <source>Set Where to Output</source>
        <translation>出力先の設定</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="48"/>
        <source>Step 3: Set the output rules.</source>
        <translation>ステップ 3: 出力ルールを設定します。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="50"/>
        <source>Output in the same folder</source>
        <translation>同じフォルダーに出力</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="55"/>
        <source>Add prefix to the filename</source>
        <translation>ファイル名に接頭辞を付ける</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="58"/>
        <source>Add suffix to the filename</source>
        <translation>ファイル名に接尾辞を付ける</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="74"/>
        <source>Output to a different folder</source>
        <translation>別のフォルダーに出力</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="82"/>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="89"/>
        <source>Format and Quality</source>
        <translation>形式と画質</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="91"/>
        <source>Format:</source>
        <translation>形式:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="99"/>
        <source>Quality:</source>
        <translation>画質:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="187"/>
        <source>Output to a folder without changing names</source>
        <translation>名前を変えずにフォルダーへ出力</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="206"/>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="222"/>
        <source>Alert</source>
        <translation>注意</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="206"/>
        <source>You have checked to output processed images to another folder, but you haven&apos;t chosen the folder. Please click the [Browse] button in step 3 to set it.</source>
        <translation>処理した画像を別のフォルダーに出力するよう指定されていますが、フォルダーが選択されていません。ステップ 3 の [選択] ボタンをクリックして設定してください。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp" line="222"/>
        <source>The output %1 of %2 would overwrite %3. Please change the output rules in step 3.</source>
        <translation>%2 の出力 %1 が %3 を上書きします。ステップ 3 で出力ルールを変更してください。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp"/>
        <source>Files Exist</source>
        <translation>ファイルが存在します</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp"/>
        <source>Files exist already at %1 of the %2 output paths, the first at %3.
Replace them, skip their pictures, or write the new files under numbered names?</source>
        <translation>%2 個の出力パスのうち %1 個にはファイルが既に存在します（最初は %3）。
置き換えますか、それらの画像をスキップしますか、それとも新しいファイルを番号付きの名前で書き込みますか?</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp"/>
        <source>Replace</source>
        <translation>置き換え</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp"/>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp"/>
        <source>Numbered Names</source>
        <translation>番号付きの名前</translation>
    </message>
    <message>
        <location filename="../batch/KelvBatchOutputWidget.cpp"/>
        <source>Every output file exists already and is skipped: nothing is written.</source>
        <translation>すべての出力ファイルが既に存在するためスキップされます。何も書き込まれません。</translation>
    </message>
</context>
<context>
    <name>KelvBenchmarkLite</name>
    <message>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="82"/>
        <source>Initializing Benchmark...</source>
        <translation>ベンチマークを準備しています...</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="103"/>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="113"/>
        <source>Benchmark Error</source>
        <translation>ベンチマーク エラー</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="103"/>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="130"/>
        <source>Failed to load benchmark actions!</source>
        <translation>ベンチマークのアクションを読み込めませんでした。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="113"/>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="147"/>
        <source>Failed to load benchmark picture!</source>
        <translation>ベンチマークの画像を読み込めませんでした。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="130"/>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="147"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkLite.cpp" line="237"/>
        <source>Benchmark Result</source>
        <translation>ベンチマーク結果</translation>
    </message>
</context>
<context>
    <name>KelvBenchmarkResultInfo</name>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="49"/>
        <source>Graphics card:</source>
        <translation>グラフィックス カード:</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="49"/>
        <source>Used time:%1 ms</source>
        <translation>所要時間: %1 ms</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="51"/>
        <source>Score</source>
        <translation>スコア</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="58"/>
        <source>%1 of %2 steps found no filter tool: the score is not comparable and was not sent.</source>
        <translation>%2 ステップ中 %1 ステップでフィルター ツールが見つかりませんでした。スコアは比較できないため送信していません。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="102"/>
        <source>Network error</source>
        <translation>ネットワーク エラー</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="111"/>
        <source>Benchmark Result</source>
        <translation>ベンチマーク結果</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="139"/>
        <source>Loading ranking information...</source>
        <translation>ランキング情報を読み込んでいます...</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="150"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="70"/>
        <source>The ranking page has been opened in your web browser.</source>
        <translation>ランキングページをウェブブラウザーで開きました。</translation>
    </message>
    <message>
        <location filename="../batch/KelvBenchmarkResultInfo.cpp" line="71"/>
        <source>The ranking page could not be opened in a web browser.</source>
        <translation>ランキングページをウェブブラウザーで開けませんでした。</translation>
    </message>
</context>
<context>
    <name>KelvChannelsWidget</name>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="103"/>
        <source>Layer Mask</source>
        <translation>レイヤーマスク</translation>
    </message>
</context>
<context>
    <name>KelvChannelsWidgetClass</name>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="53"/>
        <source>Channels</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="58"/>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="59"/>
        <source>Red</source>
        <translation>レッド</translation>
    </message>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="60"/>
        <source>Green</source>
        <translation>グリーン</translation>
    </message>
    <message>
        <location filename="../shell/KelvChannelsWidget.cpp" line="61"/>
        <source>Blue</source>
        <translation>ブルー</translation>
    </message>
</context>
<context>
    <name>KelvColorPicker</name>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="130"/>
        <source>Select Foreground Color</source>
        <translation>描画色を選択</translation>
    </message>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="136"/>
        <source>Select Background Color</source>
        <translation>背景色を選択</translation>
    </message>
</context>
<context>
    <name>KelvColorPickerClass</name>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="110"/>
        <source>KelvColorPicker</source>
        <translation>KelvColorPicker</translation>
    </message>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="111"/>
        <source>Background Color</source>
        <translation>背景色</translation>
    </message>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="112"/>
        <source>Foreground Color</source>
        <translation>描画色</translation>
    </message>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="114"/>
        <source>ColorPicker</source>
        <translation>ColorPicker</translation>
    </message>
</context>
<context>
    <name>KelvGpuVerifier</name>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="102"/>
        <source>Alert</source>
        <translation>注意</translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="109"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="119"/>
        <source>Your system has an NVIDIA gpu, but you haven&apos;t enabled it. Please set Kelvari to use NVIDIA gpu in the NVIDIA controller pannel to get better performance. See the online help: </source>
        <translation>このシステムには NVIDIA GPU がありますが、有効になっていません。NVIDIA コントロールパネルで Kelvari が NVIDIA GPU を使うように設定すると、より高速になります。オンラインヘルプ: </translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="123"/>
        <source>Your system has an AMD/ATI gpu, but you haven&apos;t enabled it. Please enable it to get better performance. See the online help: </source>
        <translation>このシステムには AMD/ATI GPU がありますが、有効になっていません。有効にすると、より高速になります。オンラインヘルプ: </translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="134"/>
        <source>Kelvari requires OpenGL 2.0 or higher, which  is not supported by your system.</source>
        <translation>Kelvari には OpenGL 2.0 以上が必要ですが、このシステムは対応していません。</translation>
    </message>
    <message>
        <location filename="../shell/KelvGpuVerifier.cpp" line="139"/>
        <source>Kelvari requires OpenGL shading language 1.2 or higher, yours is </source>
        <translation>Kelvari には OpenGL シェーディング言語 1.2 以上が必要です。このシステムは </translation>
    </message>
</context>
<context>
    <name>KelvHistogramWindowWidgetClass</name>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="90"/>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="92"/>
        <source>Histogram</source>
        <translation>Histogram</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="91"/>
        <source>Bar Mode</source>
        <translation>棒グラフ</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="93"/>
        <source>Channel:</source>
        <translation>チャンネル:</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="94"/>
        <source>Colors</source>
        <translation>カラー</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="95"/>
        <source>Red</source>
        <translation>レッド</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="96"/>
        <source>Green</source>
        <translation>グリーン</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="97"/>
        <source>Blue</source>
        <translation>ブルー</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="98"/>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="99"/>
        <source>Luminosity</source>
        <translation>輝度</translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="123"/>
        <source> Bar Mode </source>
        <translation> 棒グラフ </translation>
    </message>
    <message>
        <location filename="../shell/KelvHistogramWindowWidget.cpp" line="124"/>
        <source> Plot Mode </source>
        <translation> 折れ線グラフ </translation>
    </message>
</context>
<context>
    <name>KelvIdeaBox</name>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="43"/>
        <source>Crash Report</source>
        <translation>クラッシュレポート</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="51"/>
        <source>We&apos;re Sorry</source>
        <translation>申し訳ありません</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="60"/>
        <source>Kelvari had a problem and crashed. </source>
        <translation>Kelvari に問題が発生し、終了しました。</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="61"/>
        <source>To help us diagnose and fix the problem, you can send us a crash report.</source>
        <translation>問題の診断と修正のため、クラッシュレポートを送信できます。</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="62"/>
        <source>You can add your comment here.</source>
        <translation>ここにコメントを追加できます。</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="70"/>
        <source>Click &quot;OK&quot; to submit this crash report.</source>
        <translation>「OK」をクリックするとこのクラッシュレポートを送信します。</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="76"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../shell/KelvIdeaBox.cpp" line="79"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>KelvLayerAddWidgetClass</name>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="69"/>
        <source>Add a Layer</source>
        <translation>レイヤーを追加</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="76"/>
        <source>default name</source>
        <translation>既定の名前</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="78"/>
        <source>Layer Name:</source>
        <translation>レイヤー名:</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="82"/>
        <source>Layer Size</source>
        <translation>レイヤーのサイズ</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="90"/>
        <source>Width:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="93"/>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="99"/>
        <source>Pixels</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="96"/>
        <source>Height:</source>
        <translation>高さ:</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="105"/>
        <source>Transparent</source>
        <translation>透明</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="106"/>
        <source>White</source>
        <translation>ホワイト</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="109"/>
        <source>Initial Contents:</source>
        <translation>初期内容:</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="118"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="120"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="173"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayerAddWidget.cpp" line="174"/>
        <source>The layer&apos;s width and height must be whole numbers from 1 up to the document&apos;s size.</source>
        <translation>レイヤーの幅と高さは、1 からドキュメントのサイズまでの整数で指定してください。</translation>
    </message>
</context>
<context>
    <name>KelvLayersWidget</name>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="227"/>
        <source>Move Up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="228"/>
        <source>Move down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="229"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="230"/>
        <source>Pixelate Text Layer</source>
        <translation>テキストレイヤーをラスタライズ</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="231"/>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="232"/>
        <source>Create Layer Mask</source>
        <translation>レイヤーマスクを作成</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="233"/>
        <source>Remove Layer Mask</source>
        <translation>レイヤーマスクを削除</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="296"/>
        <source>Mask</source>
        <translation>マスク</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="459"/>
        <source>Alert</source>
        <translation>注意</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="460"/>
        <source>Do you really want to delete current layer?</source>
        <translation>現在のレイヤーを削除してもよろしいですか?</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="461"/>
        <source>Press Yes to delete it, or No to cancel this operation</source>
        <translation>削除する場合は [はい]、操作を取り消す場合は [いいえ] を押してください</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="487"/>
        <source>copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="583"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="583"/>
        <source>You should open/new a document before create a new layer.</source>
        <translation>新しいレイヤーを作成する前に、ドキュメントを開くか新規作成してください。</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="600"/>
        <location filename="../shell/KelvLayersWidget.cpp" line="626"/>
        <source>default name</source>
        <translation>既定の名前</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="627"/>
        <source>layer</source>
        <translation>レイヤー</translation>
    </message>
</context>
<context>
    <name>KelvLayersWidgetClass</name>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="154"/>
        <source>Layers</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="162"/>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="171"/>
        <source>Blending</source>
        <translation>描画モード</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="190"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location filename="../shell/KelvLayersWidget.cpp" line="191"/>
        <source>Mask</source>
        <translation>マスク</translation>
    </message>
</context>
<context>
    <name>KelvMenuBuilder</name>
    <message>
        <location filename="../shell/KelvMenuBuilder.cpp" line="76"/>
        <source>Open Recent Files</source>
        <translation>最近使用したファイルを開く</translation>
    </message>
</context>
<context>
    <name>KelvRealProcDemo</name>
    <message>
        <location filename="../batch/KelvRealProcDemo.cpp" line="87"/>
        <location filename="../batch/KelvRealProcDemo.cpp" line="91"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location filename="../batch/KelvRealProcDemo.cpp" line="87"/>
        <source>Failed to load demo actions!</source>
        <translation>デモのアクションを読み込めませんでした。</translation>
    </message>
    <message>
        <location filename="../batch/KelvRealProcDemo.cpp" line="91"/>
        <source>No actions!</source>
        <translation>アクションがありません。</translation>
    </message>
</context>
<context>
    <name>KelvSwatchWidget</name>
    <message>
        <location filename="../shell/KelvSwatchWidget.cpp" line="201"/>
        <source>Delete this color: </source>
        <translation>この色を削除: </translation>
    </message>
    <message>
        <location filename="../shell/KelvSwatchWidget.cpp" line="202"/>
        <location filename="../shell/KelvSwatchWidget.cpp" line="216"/>
        <source>Alert</source>
        <translation>注意</translation>
    </message>
    <message>
        <location filename="../shell/KelvSwatchWidget.cpp" line="216"/>
        <source>The swatches could not be saved to %1.</source>
        <translation>スウォッチを %1 に保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>KelvTipsBuilder</name>
    <message>
        <location filename="../shell/KelvTipsBuilder.cpp" line="21"/>
        <location filename="../shell/KelvTipsBuilder.cpp" line="28"/>
        <source>Critical Error</source>
        <translation>重大なエラー</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsBuilder.cpp" line="21"/>
        <source>Cannot open file %1</source>
        <translation>ファイル %1 を開けません</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsBuilder.cpp" line="28"/>
        <source>Parsing error for file %1</source>
        <translation>ファイル %1 の解析エラー</translation>
    </message>
</context>
<context>
    <name>KelvTipsWidget</name>
    <message>
        <location filename="../shell/KelvTipsWidget.cpp" line="46"/>
        <source>Kelvari will show tips for current tool here.</source>
        <translation>ここに現在のツールのヒントが表示されます。</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsWidget.cpp" line="51"/>
        <source>Show when start Kelvari</source>
        <translation>Kelvari の起動時に表示</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsWidget.cpp" line="54"/>
        <source>Close (F4)</source>
        <translation>閉じる (F4)</translation>
    </message>
    <message>
        <location filename="../shell/KelvTipsWidget.cpp" line="37"/>
        <source>Tips</source>
        <translation>ヒント</translation>
    </message>
</context>
<context>
    <name>KelvToolBarBuilder</name>
    <message>
        <location filename="../shell/KelvToolBarBuilder.cpp" line="140"/>
        <source>Hot Key: </source>
        <translation>ショートカットキー: </translation>
    </message>
</context>
<context>
    <name>KelvToolTreeWidget</name>
    <message>
        <location filename="../shell/KelvToolTreeWidget.cpp" line="57"/>
        <source>Critical Error</source>
        <translation>重大なエラー</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolTreeWidget.cpp" line="57"/>
        <source>Parsing error for file %1</source>
        <translation>ファイル %1 の解析エラー</translation>
    </message>
</context>
<context>
    <name>KelvToolWidget</name>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="87"/>
        <source>Tool Widget</source>
        <translation>ツール</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="137"/>
        <source>Swatch</source>
        <translation>スウォッチ</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="139"/>
        <source>Histogram</source>
        <translation>ヒストグラム</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="161"/>
        <source>Exif</source>
        <translation>Exif</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="179"/>
        <source>Layers</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="181"/>
        <source>Channels</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="197"/>
        <source>Move Up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="199"/>
        <source>Move Down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="202"/>
        <source>Create Layer Mask</source>
        <translation>レイヤーマスクを作成</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="205"/>
        <source>Delete Layer</source>
        <translation>レイヤーを削除</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="207"/>
        <source>New Layer</source>
        <translation>新規レイヤー</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="262"/>
        <source>Critical Error</source>
        <translation>重大なエラー</translation>
    </message>
    <message>
        <location filename="../shell/KelvToolWidget.cpp" line="262"/>
        <source>Parsing error for file %1</source>
        <translation>ファイル %1 の解析エラー</translation>
    </message>
</context>
<context>
    <name>KelvUI</name>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="206"/>
        <source>Failed to load %1</source>
        <translation>%1 を読み込めませんでした</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="287"/>
        <source> is not a Kelvari document.</source>
        <translation> は Kelvari のドキュメントではありません。</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="289"/>
        <source> is saved by higher version of Kelvari, please update your Kelvari to open this document.</source>
        <translation> は新しいバージョンの Kelvari で保存されています。このドキュメントを開くには Kelvari を更新してください。</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="291"/>
        <source> is not a  valid kvd file.</source>
        <translation> は有効な kvd ファイルではありません。</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="371"/>
        <source>Color Effects</source>
        <translation>カラー効果</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="379"/>
        <source>Open an image, or a .kvd document</source>
        <translation>画像または .kvd ドキュメントを開く</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="396"/>
        <source>Reload this file? 
</source>
        <translation>このファイルを再読み込みしますか? 
</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="54"/>
        <location filename="../shell/KelvUIStatus.cpp" line="63"/>
        <source>Picture Wall</source>
        <translation>ピクチャーウォール</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="66"/>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="67"/>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="86"/>
        <source>Free GPU Mem:%1M</source>
        <translation>GPU 空きメモリ:%1M</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="112"/>
        <source>Canvas Information</source>
        <translation>キャンバス情報</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="113"/>
        <source>Mouse Position</source>
        <translation>マウス位置</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="118"/>
        <source>Canvas: </source>
        <translation>キャンバス: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="119"/>
        <source>, Scale: </source>
        <translation>, 倍率: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIStatus.cpp" line="178"/>
        <source>Kelvari</source>
        <translation>Kelvari</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIOpen.cpp" line="219"/>
        <source>layer</source>
        <translation>レイヤー</translation>
    </message>
    <message>
        <location filename="../shell/KelvUI.cpp" line="107"/>
        <source>ToolBar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <location filename="../shell/KelvUI.cpp" line="196"/>
        <source>Batch</source>
        <translation>一括処理</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="190"/>
        <source>Welcome to join in QQ Group: </source>
        <translation>QQ グループへの参加をお待ちしています: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="192"/>
        <source>Kelvari Forum: </source>
        <translation>Kelvari フォーラム: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="193"/>
        <source>Mouse &lt;font color=#ff6600&gt;wheel&lt;/font&gt; to &lt;font color=#ff6600&gt;zoom&lt;/font&gt; in or zoom out the canvas.</source>
        <translation>マウス&lt;font color=#ff6600&gt;ホイール&lt;/font&gt;でキャンバスを&lt;font color=#ff6600&gt;ズーム&lt;/font&gt;イン・アウトします。</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="194"/>
        <source>Press down &lt;font color=#ff6600&gt;right button&lt;/font&gt; to &lt;font color=#ff6600&gt;move&lt;/font&gt; the canvas.</source>
        <translation>&lt;font color=#ff6600&gt;右ボタン&lt;/font&gt;を押したままキャンバスを&lt;font color=#ff6600&gt;移動&lt;/font&gt;します。</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="195"/>
        <source>&lt;font color=#ff6600&gt;Double click canvas&lt;/font&gt; to &lt;font color=#ff6600&gt;zoom to 100%&lt;/font&gt;</source>
        <translation>&lt;font color=#ff6600&gt;キャンバスをダブルクリック&lt;/font&gt;すると&lt;font color=#ff6600&gt;100% 表示&lt;/font&gt;になります</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="196"/>
        <source>&lt;font color=#ff6600&gt;Ctrl + double click canvas&lt;/font&gt; to &lt;font color=#ff6600&gt;adapt to the screen&lt;/font&gt;</source>
        <translation>&lt;font color=#ff6600&gt;Ctrl + キャンバスをダブルクリック&lt;/font&gt;すると&lt;font color=#ff6600&gt;画面に合わせ&lt;/font&gt;ます</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="198"/>
        <source>Drag the image from &lt;font color=#ff6600&gt;picture wall&lt;/font&gt; to open it.</source>
        <translation>&lt;font color=#ff6600&gt;ピクチャーウォール&lt;/font&gt;から画像をドラッグして開きます。</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIDispatch.cpp" line="237"/>
        <source>Tips: </source>
        <translation>ヒント: </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIActions.cpp" line="71"/>
        <source>Update Checker</source>
        <translation>アップデートの確認</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIActions.cpp" line="71"/>
        <source>Current version is already the newest one!</source>
        <translation>現在のバージョンは最新です！</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIClose.cpp" line="45"/>
        <location filename="../shell/KelvUIClose.cpp" line="104"/>
        <location filename="../shell/KelvUIOpen.cpp" line="396"/>
        <source>Alert</source>
        <translation>注意</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIClose.cpp" line="45"/>
        <source>This document has been modified. Save it? </source>
        <translation>このドキュメントは変更されています。保存しますか? </translation>
    </message>
    <message>
        <location filename="../shell/KelvUIClose.cpp" line="104"/>
        <source>You are in batch processing mode, quit anyway?</source>
        <translation>バッチ処理モード中です。終了しますか?</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIClose.cpp" line="124"/>
        <location filename="../shell/KelvUIOpen.cpp" line="212"/>
        <location filename="../shell/KelvUIOpen.cpp" line="293"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location filename="../shell/KelvUIClose.cpp" line="124"/>
        <source>Cannot write the settings to %1 and %2.</source>
        <translation>設定を %1 と %2 に書き込めません。</translation>
    </message>
    <message>
        <location filename="../shell/KelvUICommands.cpp" line="408"/>
        <source>Benchmark</source>
        <translation>ベンチマーク</translation>
    </message>
    <message>
        <location filename="../shell/KelvUICommands.cpp" line="439"/>
        <source>Realtime processing demo</source>
        <translation>リアルタイム処理デモ</translation>
    </message>
    <message>
        <location filename="../shell/KelvUICommands.cpp" line="440"/>
        <source>Drag a rectangular area and double click left button.
Please note that this feature can only be used for demonstration.
Ctrl+Shift+Q to quit demo!</source>
        <translation>矩形の範囲をドラッグして、左ボタンをダブルクリックしてください。
この機能はデモ専用です。
Ctrl+Shift+Q でデモを終了します!</translation>
    </message>
</context>
<context>
    <name>KelvWebPage</name>
    <message>
        <location filename="../shell/KelvWebPage.cpp" line="10"/>
        <source>Cannot Open Page</source>
        <translation>ページを開けません</translation>
    </message>
    <message>
        <location filename="../shell/KelvWebPage.cpp" line="11"/>
        <source>No web browser could be started to show this page. Open this address in a web browser yourself:
%1</source>
        <translation>このページを表示する Web ブラウザーを起動できませんでした。次のアドレスをご自身で Web ブラウザーで開いてください:
%1</translation>
    </message>
</context>
<context>
    <name>KelvWelcomeScreen</name>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="45"/>
        <source>Welcome Screen</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="50"/>
        <source>Open an image</source>
        <translation>画像を開く</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="51"/>
        <source>Create an image</source>
        <translation>画像を作成</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="53"/>
        <source>Get started in 1 minute</source>
        <translation>1 分で始める</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="54"/>
        <source>Document</source>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="55"/>
        <source>Online tutorials</source>
        <translation>オンラインチュートリアル</translation>
    </message>
    <message>
        <location filename="../shell/KelvWelcomeScreen.cpp" line="58"/>
        <source>Show this dialog when start</source>
        <translation>起動時にこのダイアログを表示</translation>
    </message>
</context>
<context>
    <name>KelvXmlFileReader</name>
    <message>
        <location filename="../shell/KelvXmlFileReader.cpp" line="12"/>
        <location filename="../shell/KelvXmlFileReader.cpp" line="16"/>
        <source>Critical Error</source>
        <translation>重大なエラー</translation>
    </message>
    <message>
        <location filename="../shell/KelvXmlFileReader.cpp" line="12"/>
        <source>Cannot open file %1</source>
        <translation>ファイル %1 を開けません</translation>
    </message>
    <message>
        <location filename="../shell/KelvXmlFileReader.cpp" line="16"/>
        <source>Parsing error for file %1</source>
        <translation>ファイル %1 の解析エラー</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../shell/KelvFileFilter.cpp" line="49"/>
        <source>Image files</source>
        <translation>画像ファイル</translation>
    </message>
    <message>
        <location filename="../shell/KelvFileFilter.cpp" line="50"/>
        <source>Kelvari</source>
        <translation>Kelvari</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="94"/>
        <source>Alert</source>
        <translation>注意</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="95"/>
        <source>Kelvari is running, please open this file in Kelvari.</source>
        <translation>Kelvari は実行中です。このファイルは Kelvari で開いてください。</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="185"/>
        <source>Kelvari cannot make sure that it runs only once: %1 is in the way and could not be moved. Remove it, then start Kelvari again.</source>
        <translation>Kelvari が一つだけ動作していることを確認できません: %1 が邪魔をしていて移動できませんでした。これを削除してから、Kelvari をもう一度起動してください。</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="136"/>
        <source>Kelvari is running but does not respond, so the file was not opened. Wait until it responds, or end it, and open the file again.</source>
        <translation>Kelvari は実行中ですが応答がないため、ファイルは開かれませんでした。応答するまで待つか、Kelvari を終了してから、もう一度ファイルを開いてください。</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="136"/>
        <source>Kelvari is running but does not respond. Wait until it responds, or end it, and start Kelvari again.</source>
        <translation>Kelvari は実行中ですが応答がありません。応答するまで待つか、Kelvari を終了してから、もう一度起動してください。</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="143"/>
        <source>Critical Error</source>
        <translation>重大なエラー</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="143"/>
        <source>Cannot open file %1</source>
        <translation>ファイル %1 を開けません</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="186"/>
        <source>Loading style...</source>
        <translation>スタイルを読み込み中...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="188"/>
        <source>Checking update...</source>
        <translation>更新を確認中...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="191"/>
        <source>Checking OpenGL availability...</source>
        <translation>OpenGL を確認中...</translation>
    </message>
    <message>
        <location filename="../shell/KelvStartup.cpp" line="195"/>
        <source>Loading UI &amp; Tools...</source>
        <translation>画面とツールを読み込み中...</translation>
    </message>
</context>
</TS>
