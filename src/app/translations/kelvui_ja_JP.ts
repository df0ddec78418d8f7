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
    <name>KelvBenchmarkLite</name>
    <message>
        <location filename="../standin/KelvBenchmarkLite.cpp" line="23"/>
        <source>Running the benchmark...</source>
        <translation>ベンチマークを実行しています...</translation>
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
        <location filename="../shell/KelvColorPicker.cpp" line="131"/>
        <source>Select Foreground Color</source>
        <translation>描画色を選択</translation>
    </message>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="137"/>
        <source>Select Background Color</source>
        <translation>背景色を選択</translation>
    </message>
</context>
<context>
    <name>KelvColorPickerClass</name>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="111"/>
        <source>KelvColorPicker</source>
        <translation>KelvColorPicker</translation>
    </message>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="112"/>
        <source>Background Color</source>
        <translation>背景色</translation>
    </message>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="113"/>
        <source>Foreground Color</source>
        <translation>描画色</translation>
    </message>
    <message>
        <location filename="../shell/KelvColorPicker.cpp" line="115"/>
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
    <name>KelvPictureWall</name>
    <message>
        <location filename="../standin/KelvPictureWall.cpp" line="29"/>
        <source>Open Directory</source>
        <translation>フォルダーを開く</translation>
    </message>
</context>
<context>
    <name>KelvSwatchWidget</name>
    <message>
        <location filename="../shell/KelvSwatchWidget.cpp" line="207"/>
        <source>Delete this color: </source>
        <translation>この色を削除: </translation>
    </message>
    <message>
        <location filename="../shell/KelvSwatchWidget.cpp" line="208"/>
        <location filename="../shell/KelvSwatchWidget.cpp" line="222"/>
        <source>Alert</source>
        <translation>注意</translation>
    </message>
    <message>
        <location filename="../shell/KelvSwatchWidget.cpp" line="222"/>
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
        <location filename="../shell/KelvUIServices.cpp" line="57"/>
        <source>Untitled Document</source>
        <translation>無題のドキュメント</translation>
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
