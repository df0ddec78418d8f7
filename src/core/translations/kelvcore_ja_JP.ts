<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>KelvActionManager</name>
    <message>
        <source>Critical Error</source>
        <translation>重大なエラー</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>ファイル %1 を開けません</translation>
    </message>
    <message>
        <source>Parsing error for file %1</source>
        <translation>ファイル %1 の解析エラー</translation>
    </message>
</context>
<context>
    <name>KelvContext</name>
    <message>
        <source>Untitled Document</source>
        <translation>無題のドキュメント</translation>
    </message>
</context>
<context>
    <name>KelvFilterPresetsWidget</name>
    <message>
        <source>Presets&gt;&gt;&gt;</source>
        <translation>プリセット&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Save current parameters.</source>
        <translation>現在のパラメーターを保存します。</translation>
    </message>
    <message>
        <source>Delete selected</source>
        <translation>選択項目を削除</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Please select a preset to delete.</source>
        <translation>削除するプリセットを選択してください。</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Do you really want to delete the preset: </source>
        <translation>次のプリセットを削除しますか: </translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Failed to delete preset: </source>
        <translation>プリセットを削除できませんでした: </translation>
    </message>
    <message>
        <source>&lt;&lt;&lt;Presets</source>
        <translation>&lt;&lt;&lt;プリセット</translation>
    </message>
    <message>
        <source>Failed to rename preset to: </source>
        <translation>プリセットの名前を変更できませんでした: </translation>
    </message>
</context>
<context>
    <name>KelvGLTexture</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>メモリが不足しています！</translation>
    </message>
</context>
<context>
    <name>KelvHistory</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>System is undoing, please wait!</source>
        <translation>元に戻しています。お待ちください！</translation>
    </message>
</context>
<context>
    <name>KelvInputDialog</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>KelvLayerBase</name>
    <message>
        <source>Normal</source>
        <translation>通常</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>ディザ合成</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>比較 (暗)</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>乗算</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translation>焼き込みカラー</translation>
    </message>
    <message>
        <source>Linear Burn</source>
        <translation>焼き込み (リニア)</translation>
    </message>
    <message>
        <source>Darker Color</source>
        <translation>カラー比較 (暗)</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>比較 (明)</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>スクリーン</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translation>覆い焼きカラー</translation>
    </message>
    <message>
        <source>Linear Dodge</source>
        <translation>覆い焼き (リニア)</translation>
    </message>
    <message>
        <source>Lighter Color</source>
        <translation>カラー比較 (明)</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>オーバーレイ</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>ソフトライト</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translation>ハードライト</translation>
    </message>
    <message>
        <source>Vivid Light</source>
        <translation>ビビッドライト</translation>
    </message>
    <message>
        <source>Linear Light</source>
        <translation>リニアライト</translation>
    </message>
    <message>
        <source>Pin Light</source>
        <translation>ピンライト</translation>
    </message>
    <message>
        <source>Hard Mix</source>
        <translation>ハードミックス</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>差の絶対値</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translation>除外</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Luminosity</source>
        <translation>輝度</translation>
    </message>
</context>
<context>
    <name>KelvLayerMaskCreateOrRemoveMemo</name>
    <message>
        <source>Create Mask</source>
        <translation>マスクを作成</translation>
    </message>
</context>
<context>
    <name>KelvLayerMaskFullMemo</name>
    <message>
        <source>Mask Change</source>
        <translation>マスクの変更</translation>
    </message>
</context>
<context>
    <name>KelvLayerMaskInvertMemo</name>
    <message>
        <source>Invert Mask</source>
        <translation>マスクを反転</translation>
    </message>
</context>
<context>
    <name>KelvLayerMaskMemo</name>
    <message>
        <source>Mask Change</source>
        <translation>マスクの変更</translation>
    </message>
</context>
<context>
    <name>KelvLayerModifyMemo</name>
    <message>
        <source>Layer Change</source>
        <translation>レイヤーの変更</translation>
    </message>
</context>
<context>
    <name>KelvMemoCanvasAndLayersChange</name>
    <message>
        <source>Canvas Change</source>
        <translation>キャンバスの変更</translation>
    </message>
</context>
<context>
    <name>KelvMemoLayerListChange</name>
    <message>
        <source>Layer List Change</source>
        <translation>レイヤー一覧の変更</translation>
    </message>
</context>
<context>
    <name>KelvMemoLoaderThread</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>The undo step could not be read back from its swap file.</source>
        <translation>元に戻す操作をスワップファイルから読み込めませんでした。</translation>
    </message>
</context>
<context>
    <name>KelvMemory</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Out of Memory!</source>
        <translation>メモリが不足しています！</translation>
    </message>
</context>
<context>
    <name>KelvPictureReader</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>The picture is too large to open: %1 x %2 pixels.</source>
        <translation>画像が大きすぎて開けません: %1 x %2 ピクセル。</translation>
    </message>
    <message>
        <source>%1 is damaged and incomplete. The part of the picture that could be read is opened; the rest is missing.</source>
        <translation>%1 は破損していて不完全です。読み取れた部分の画像を開きました。残りの部分はありません。</translation>
    </message>
    <message>
        <source>Damaged Picture</source>
        <translation>破損した画像</translation>
    </message>
</context>
<context>
    <name>KelvParamMemo</name>
    <message>
        <source>Apply Filter:</source>
        <translation>フィルター適用: </translation>
    </message>
</context>
<context>
    <name>KelvPixelateTextLayerWidget</name>
    <message>
        <source>Text Pixelation</source>
        <translation>テキストのラスタライズ</translation>
    </message>
    <message>
        <source>Pixelation Options</source>
        <translation>ラスタライズのオプション</translation>
    </message>
    <message>
        <source>Expand the text layer(in pixels)</source>
        <translation>テキストレイヤーを拡張 (ピクセル)</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>左:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>右:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>上:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>下:</translation>
    </message>
    <message>
        <source>Expand to whole canvas</source>
        <translation>キャンバス全体に拡張</translation>
    </message>
    <message>
        <source>Confirm to pixelate</source>
        <translation>ラスタライズ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>KelvReadImageResizeWidgetClass</name>
    <message>
        <source>Resize Image</source>
        <translation>画像のサイズ変更</translation>
    </message>
    <message>
        <source>The image exceeds the  maximum size your system supports.</source>
        <translation>画像がシステムで扱える最大サイズを超えています。</translation>
    </message>
    <message>
        <source>Please resize it before editing. This will not affect the
original image.</source>
        <translation>編集する前にサイズを変更してください。
元の画像は変更されません。</translation>
    </message>
    <message>
        <source>Resize to</source>
        <translation>変更後のサイズ</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高さ:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>KelvSelectionMemo</name>
    <message>
        <source>Selection Operation</source>
        <translation>選択範囲の操作</translation>
    </message>
</context>
<context>
    <name>KelvSparseModifyMemo</name>
    <message>
        <source>Painting Operation</source>
        <translation>ペイント</translation>
    </message>
</context>
<context>
    <name>KelvToolBase</name>
    <message>
        <source>This tool doesn&apos;t support text layer, please choose an image layer on the layer manager.</source>
        <translation>このツールはテキストレイヤーに対応していません。レイヤーパネルで画像レイヤーを選択してください。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>This tool doesn&apos;t support layer mask.</source>
        <translation>このツールはレイヤーマスクに対応していません。</translation>
    </message>
    <message>
        <source>This tool doesn&apos;t support selection mask.</source>
        <translation>このツールは選択範囲マスクに対応していません。</translation>
    </message>
    <message>
        <source>Apply: </source>
        <translation>適用: </translation>
    </message>
    <message>
        <source>, used </source>
        <translation>、所要時間: </translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Failed to load preset: </source>
        <translation>プリセットを読み込めませんでした: </translation>
    </message>
    <message>
        <source>Default Name</source>
        <translation>既定の名前</translation>
    </message>
    <message>
        <source>Set Preset Name</source>
        <translation>プリセット名の設定</translation>
    </message>
    <message>
        <source>Please input the name for this preset.It will override other preset, if the name is same as the other&apos;s.</source>
        <translation>このプリセットの名前を入力してください。同じ名前のプリセットは上書きされます。</translation>
    </message>
    <message>
        <source>Invalid preset name: </source>
        <translation>無効なプリセット名: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists, overwrite it?</source>
        <translation>「%1」は既に存在します。上書きしますか？</translation>
    </message>
    <message>
        <source>Failed to save preset: </source>
        <translation>プリセットを保存できませんでした: </translation>
    </message>
</context>
<context>
    <name>KelvToolBlockDivided</name>
    <message>
        <source>This tool does not support text layer!</source>
        <translation>このツールはテキストレイヤーに対応していません！</translation>
    </message>
    <message>
        <source>Applying:</source>
        <translation>適用中: </translation>
    </message>
</context>
<context>
    <name>KelvToolDefogBase</name>
    <message>
        <source>This tool doesn&apos;t support text layer, please choose an image layer on the layer manager.</source>
        <translation>このツールはテキストレイヤーに対応していません。レイヤーパネルで画像レイヤーを選択してください。</translation>
    </message>
</context>
<context>
    <name>KelvToolGaussianBlurBased</name>
    <message>
        <source>This tool does not support text layer!</source>
        <translation>このツールはテキストレイヤーに対応していません！</translation>
    </message>
</context>
<context>
    <name>KelvToolSingleChannelFilter</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Current layer doesn&apos;t have a mask!</source>
        <translation>現在のレイヤーにはマスクがありません！</translation>
    </message>
</context>
<context>
    <name>KelvToolUtil</name>
    <message>
        <source>Cannot read %1</source>
        <translation>%1 を読み込めません</translation>
    </message>
</context>
</TS>
