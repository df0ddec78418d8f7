<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>KelvFeedBackWidgetClass</name>
    <message>
        <location filename="../KelvFeedbackwidget.cpp" line="43"/>
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
    <message>
        <location filename="../KelvFeedbackwidget.cpp" line="47"/>
        <source>Your feedback is very important for us to improve Kelvari.</source>
        <translation>Kelvari の改善のため、皆様のご意見は非常に重要です。</translation>
    </message>
    <message>
        <location filename="../KelvFeedbackwidget.cpp" line="58"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../KelvFeedbackwidget.cpp" line="61"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>KelvImageOptionJPEGClass</name>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="66"/>
        <source>JPEG Image Option</source>
        <translation>JPEG 画像オプション</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="71"/>
        <source>Quality setting</source>
        <translation>画質の設定</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="83"/>
        <source>Low/Small</source>
        <translation>低画質/小</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="86"/>
        <source>High/Large</source>
        <translation>高画質/大</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="89"/>
        <source>Calculate file size</source>
        <translation>ファイルサイズを計算</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="100"/>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="104"/>
        <source>no_image</source>
        <translation>no_image</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="109"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../KelvImageOptionJPEG.cpp" line="111"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>KelvInsideToolImageSizeWidgetClass</name>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="57"/>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="136"/>
        <source>Bicubic</source>
        <translation>バイキュービック法</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="68"/>
        <source>Image Size</source>
        <translation>画像サイズ</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="73"/>
        <source>Pixel Dimensions</source>
        <translation>ピクセル数</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="78"/>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="80"/>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="259"/>
        <source>Px</source>
        <translation>px</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="82"/>
        <source>Pixels</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="84"/>
        <source>Percents</source>
        <translation>パーセント</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="88"/>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="117"/>
        <source>Width:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="94"/>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="122"/>
        <source>Height:</source>
        <translation>高さ:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="100"/>
        <source>Document Size</source>
        <translation>ドキュメントのサイズ</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="102"/>
        <source>percent</source>
        <translation>パーセント</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="103"/>
        <source>inches</source>
        <translation>インチ</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="104"/>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="105"/>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="112"/>
        <source>pixels/inch</source>
        <translation>ピクセル/インチ</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="113"/>
        <source>pixels/cm</source>
        <translation>ピクセル/cm</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="127"/>
        <source>Resolution:</source>
        <translation>解像度:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="134"/>
        <source>Nearest</source>
        <translation>ニアレストネイバー法</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="135"/>
        <source>Bilinear</source>
        <translation>バイリニア法</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="137"/>
        <source>Catmull-Rom</source>
        <translation>Catmull-Rom</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="138"/>
        <source>Lanczos3</source>
        <translation>Lanczos3</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="139"/>
        <source>Lanczos4</source>
        <translation>Lanczos4</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="142"/>
        <source>Resampling Algorithm:</source>
        <translation>再サンプル方法:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="147"/>
        <source>Constrain Proportions</source>
        <translation>縦横比を固定</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="152"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="154"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="429"/>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="437"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="430"/>
        <source>Width should be 4 to %1 pixels, height should be 4 to %2 pixels</source>
        <translation>幅は 4 ～ %1 ピクセル、高さは 4 ～ %2 ピクセルにしてください</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolImageSizeWidget.cpp" line="438"/>
        <source>Resizing to more than %1 pixels is not supported!</source>
        <translation>%1 ピクセルを超えるサイズ変更はサポートされていません!</translation>
    </message>
</context>
<context>
    <name>KelvInsideToolNew</name>
    <message>
        <location filename="../KelvInsideToolNew.cpp" line="74"/>
        <source>Alert</source>
        <translation>注意</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNew.cpp" line="74"/>
        <source>This document has been modified. Save it?</source>
        <translation>このドキュメントは変更されています。保存しますか?</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNew.cpp" line="106"/>
        <source>layer</source>
        <translation>レイヤー</translation>
    </message>
</context>
<context>
    <name>KelvInsideToolNewWidgetClass</name>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="102"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="107"/>
        <source>A number between %1 and %2 is required. Closest value inserted.</source>
        <translation>%1 から %2 までの数値を入力してください。最も近い値が入力されました。</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="109"/>
        <source>An interger between %1 and %2 is required. Closest value inserted.</source>
        <translation>%1 から %2 までの整数を入力してください。最も近い値が入力されました。</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="130"/>
        <source>New Image</source>
        <translation>新規画像</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="134"/>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="137"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="139"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="145"/>
        <source>Canvas Setting</source>
        <translation>キャンバスの設定</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="148"/>
        <source>pixels</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="149"/>
        <source>inches</source>
        <translation>インチ</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="150"/>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="151"/>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="159"/>
        <location filename="../KelvInsideToolNewWidget.cpp" line="432"/>
        <source>pixels/inch</source>
        <translation>ピクセル/インチ</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="160"/>
        <location filename="../KelvInsideToolNewWidget.cpp" line="434"/>
        <source>pixels/cm</source>
        <translation>ピクセル/cm</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="163"/>
        <source>White</source>
        <translation>ホワイト</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="164"/>
        <location filename="../KelvInsideToolNewWidget.cpp" line="441"/>
        <source>Transparent</source>
        <translation>透明</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="168"/>
        <source>Size:</source>
        <translation>サイズ:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="170"/>
        <source>Width:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="173"/>
        <source>Height:</source>
        <translation>高さ:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="176"/>
        <source>Resolution:</source>
        <translation>解像度:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="179"/>
        <source>Background Contents:</source>
        <translation>背景:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="183"/>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="185"/>
        <source>Preset:</source>
        <translation>プリセット:</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="238"/>
        <location filename="../KelvInsideToolNewWidget.cpp" line="244"/>
        <source>Critical Error</source>
        <translation>重大なエラー</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="239"/>
        <source>Cannot open file %1</source>
        <translation>ファイル %1 を開けません</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="245"/>
        <source>Parsing error for file %1</source>
        <translation>ファイル %1 の解析エラー</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolNewWidget.cpp" line="254"/>
        <source>Clipboard</source>
        <translation>クリップボード</translation>
    </message>
</context>
<context>
    <name>KelvInsideToolSave</name>
    <message>
        <location filename="../KelvInsideToolSave.cpp" line="94"/>
        <source>Kelvari Document</source>
        <translation>Kelvari ドキュメント</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSave.cpp" line="118"/>
        <source>Untitled Document</source>
        <translation>無題のドキュメント</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSave.cpp" line="153"/>
        <source>Save image</source>
        <translation>画像を保存</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSave.cpp" line="186"/>
        <source>Compression Option</source>
        <translation>圧縮オプション</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSave.cpp" line="186"/>
        <source>Compress this tiff image using LZW (lossless compression method) ? </source>
        <translation>この TIFF 画像を LZW (可逆圧縮) で圧縮しますか?</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSave.cpp" line="237"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSave.cpp" line="237"/>
        <source>Failed to save %1, please check the folder and the free disk space.</source>
        <translation>%1 を保存できませんでした。フォルダーとディスクの空き容量を確認してください。</translation>
    </message>
    <message>
        <source>%1 was damaged and incomplete when it was opened: this document holds only the part that could be read. Replace the file with it?</source>
        <translation>%1 は開いたときに破損していて不完全でした。このドキュメントには読み取れた部分だけが含まれています。このドキュメントでファイルを置き換えますか？</translation>
    </message>
    <message>
        <source>Damaged Picture</source>
        <translation>破損した画像</translation>
    </message>
    <message>
        <source>%1 was not saved: the name has no file type. Please end it with a type such as .jpg or .kvd, or choose a type in the save dialog.</source>
        <translation>%1 は保存されませんでした: 名前にファイルの種類がありません。.jpg や .kvd などの種類で終わる名前にするか、保存ダイアログで種類を選んでください。</translation>
    </message>
    <message>
        <source>%1 was not saved: Kelvari cannot write files of the type &quot;%2&quot;. Please choose a type in the save dialog.</source>
        <translation>%1 は保存されませんでした: Kelvari は種類「%2」のファイルを書き込めません。保存ダイアログで種類を選んでください。</translation>
    </message>
</context>
<context>
    <name>KelvInsideToolSaveAsPdf</name>
    <message>
        <location filename="../KelvInsideToolSaveAsPdf.cpp" line="45"/>
        <source>Save as a PostScript Document</source>
        <translation>PostScript ドキュメントとして保存</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSaveAsPdf.cpp" line="45"/>
        <source>Save as a PDF Document</source>
        <translation>PDF ドキュメントとして保存</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF ドキュメント</translation>
    </message>
    <message>
        <source>PostScript Document</source>
        <translation>PostScript ドキュメント</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSaveAsPdf.cpp" line="52"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSaveAsPdf.cpp" line="52"/>
        <source>Cannot write the file %1.</source>
        <translation>ファイル %1 に書き込めません。</translation>
    </message>
</context>
<context>
    <name>KelvInsideToolSelectionFeather</name>
    <message>
        <location filename="../KelvInsideToolSelectionFeather.cpp" line="18"/>
        <source>Feathering Radius</source>
        <translation>ぼかしの半径</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolSelectionFeather.cpp" line="18"/>
        <source>Please input the radius:</source>
        <translation>半径を入力してください:</translation>
    </message>
</context>
<context>
    <name>KelvInsideTools</name>
    <message>
        <location filename="../KelvClipboardSelection.cpp" line="26"/>
        <location filename="../KelvInsideToolOpenAsLayer.cpp" line="67"/>
        <location filename="../KelvInsideToolPaste.cpp" line="77"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location filename="../KelvClipboardSelection.cpp" line="39"/>
        <source>Text layer not supported. Please choose an image layer on the layer manager.</source>
        <translation>テキストレイヤーには対応していません。レイヤーパネルで画像レイヤーを選んでください。</translation>
    </message>
    <message>
        <location filename="../KelvClipboardSelection.cpp" line="48"/>
        <source>You have to make a selection before this operation.</source>
        <translation>この操作の前に選択範囲を作成してください。</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolOpenAsLayer.cpp" line="55"/>
        <source>Open an image as a new layer</source>
        <translation>画像を新規レイヤーとして開く</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolOpenAsLayer.cpp" line="68"/>
        <source>Failed to load </source>
        <translation>読み込めません: </translation>
    </message>
    <message>
        <location filename="../KelvInsideToolOpenAsLayer.cpp" line="70"/>
        <source>, unknown image format, please check it.</source>
        <translation>（不明な画像形式です。確認してください）</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolPaste.cpp" line="78"/>
        <source>The picture on the clipboard is too large: at most %1 x %2 pixels and %3 pixels in all can be pasted.</source>
        <translation>クリップボードの画像が大きすぎます。貼り付けできるのは最大 %1 x %2 ピクセル、合計 %3 ピクセルまでです。</translation>
    </message>
    <message>
        <location filename="../KelvInsideToolPaste.cpp" line="94"/>
        <source>layer</source>
        <translation>レイヤー</translation>
    </message>
</context>
<context>
    <name>KelvInsidetoolFeedback</name>
    <message>
        <location filename="../KelvInsidetoolFeedback.cpp" line="69"/>
        <source>Failed to connect to network, please check your network connection</source>
        <translation>ネットワークに接続できませんでした。ネットワーク接続を確認してください。</translation>
    </message>
    <message>
        <location filename="../KelvInsidetoolFeedback.cpp" line="71"/>
        <source>Thank you</source>
        <translation>ありがとうございます</translation>
    </message>
    <message>
        <location filename="../KelvInsidetoolFeedback.cpp" line="71"/>
        <source>Your feedback has been submitted to our database. Thank you!</source>
        <translation>フィードバックを送信しました。ありがとうございました!</translation>
    </message>
</context>
</TS>
