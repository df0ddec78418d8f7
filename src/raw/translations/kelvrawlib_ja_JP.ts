<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>KelvRaw</name>
    <message>
        <location filename="../ui/KelvRaw.cpp" line="85"/>
        <location filename="../ui/KelvRaw.cpp" line="102"/>
        <source>Alert</source>
        <translation>注意</translation>
    </message>
    <message>
        <location filename="../ui/KelvRaw.cpp" line="85"/>
        <source> cannot be copied to the temporary folder.</source>
        <translation> を一時フォルダーにコピーできません。</translation>
    </message>
    <message>
        <location filename="../ui/KelvRaw.cpp" line="102"/>
        <source> cannot be recognized as a supported RAW format.</source>
        <translation> はサポートされている RAW 形式として認識できません。</translation>
    </message>
    <message>
        <location filename="../ui/KelvRaw.cpp" line="107"/>
        <source>Unsupported RAW file</source>
        <translation>サポートされていない RAW ファイル</translation>
    </message>
    <message>
        <location filename="../ui/KelvRaw.cpp" line="108"/>
        <source>The RAW file is not supported, please check its format.</source>
        <translation>この RAW ファイルはサポートされていません。形式を確認してください。</translation>
    </message>
    <message>
        <location filename="../ui/KelvRaw.cpp" line="129"/>
        <source>Photo Loaded</source>
        <translation>写真を読み込みました</translation>
    </message>
    <message>
        <location filename="../ui/KelvRaw.cpp" line="119"/>
        <source>%1 is %2 x %3 pixels, more than the image size limit allows: only its top-left %4 x %5 pixels are opened.</source>
        <translation>%1 は %2 x %3 ピクセルで、画像サイズの上限を超えています。左上の %4 x %5 ピクセルのみを開きます。</translation>
    </message>
    <message>
        <source>Picture Too Large</source>
        <translation>画像が大きすぎます</translation>
    </message>
</context>
<context>
    <name>KelvRawCanvas</name>
    <message>
        <location filename="../ui/KelvRawCanvasView.cpp" line="182"/>
        <source>Size: </source>
        <translation>サイズ: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawCanvasView.cpp" line="183"/>
        <source>, Scale: </source>
        <translation>, 倍率: </translation>
    </message>
</context>
<context>
    <name>KelvRawHistogramWidget</name>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.cpp" line="16"/>
        <source>Histogram</source>
        <translation>ヒストグラム</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.cpp" line="51"/>
        <source> Bar Mode </source>
        <translation> 棒グラフ </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.cpp" line="51"/>
        <source> Plot Mode </source>
        <translation> 折れ線グラフ </translation>
    </message>
</context>
<context>
    <name>KelvRawHistogramWidgetClass</name>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="14"/>
        <source>Histogram</source>
        <translation>ヒストグラム</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="77"/>
        <source>Bar Mode</source>
        <translation>棒グラフ</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="103"/>
        <source>Channel:</source>
        <translation>チャンネル:</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="111"/>
        <source>Colors</source>
        <translation>カラー</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="116"/>
        <source>Red</source>
        <translation>レッド</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="121"/>
        <source>Green</source>
        <translation>グリーン</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="126"/>
        <source>Blue</source>
        <translation>ブルー</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="131"/>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistogramWidget.ui" line="136"/>
        <source>Luminosity</source>
        <translation>輝度</translation>
    </message>
</context>
<context>
    <name>KelvRawHistoryWidgetClass</name>
    <message>
        <location filename="../ui/KelvRawHistoryWidget.ui" line="23"/>
        <source>KelvRawHistoryWidget</source>
        <translation>KelvRawHistoryWidget</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistoryWidget.ui" line="44"/>
        <source>History (Ctrl+Z to Undo, Ctrl+Y to Redo):</source>
        <translation>履歴 (Ctrl+Z で元に戻す、Ctrl+Y でやり直し):</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawHistoryWidget.ui" line="58"/>
        <source>Clear All</source>
        <translation>すべてクリア</translation>
    </message>
</context>
<context>
    <name>KelvRawOpenWidgetClass</name>
    <message>
        <location filename="../ui/KelvRawOpenWidget.ui" line="14"/>
        <source>KelvRawOpenWidget</source>
        <translation>KelvRawOpenWidget</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawOpenWidget.ui" line="59"/>
        <source>Open To Kelvari</source>
        <translation>Kelvari で開く</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawOpenWidget.ui" line="85"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawOpenWidget.ui" line="107"/>
        <source>Open to Kelvari directly next time.</source>
        <translation>次回から直接 Kelvari で開く。</translation>
    </message>
</context>
<context>
    <name>KelvRawParamHandler</name>
    <message>
        <location filename="../ui/KelvRawParamHandler.cpp" line="143"/>
        <location filename="../ui/KelvRawParamHandler.cpp" line="152"/>
        <location filename="../ui/KelvRawParamHandler.cpp" line="173"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawParamHandler.cpp" line="143"/>
        <source>Version mismatched, current version is: %1, version of this krp file is: %2</source>
        <translation>バージョンが一致しません。現在のバージョン: %1、この krp ファイルのバージョン: %2</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawParamHandler.cpp" line="152"/>
        <source>The develop settings are damaged and cannot be read.</source>
        <translation>現像設定が壊れているため読み込めません。</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawParamHandler.cpp" line="173"/>
        <source>Cannot read %1</source>
        <translation>%1 を読み込めません</translation>
    </message>
</context>
<context>
    <name>KelvRawPreset</name>
    <message>
        <location filename="../ui/KelvRawPreset.cpp" line="96"/>
        <source>Unknow Name</source>
        <translation>不明な名前</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPreset.cpp" line="114"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPreset.cpp" line="114"/>
        <source>Failed to delete: </source>
        <translation>削除できませんでした: </translation>
    </message>
</context>
<context>
    <name>KelvRawPresetsHandler</name>
    <message>
        <location filename="../ui/KelvRawPresetsHandler.cpp" line="48"/>
        <source>Unknow Name</source>
        <translation>不明な名前</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsHandler.cpp" line="52"/>
        <location filename="../ui/KelvRawPresetsHandler.cpp" line="68"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsHandler.cpp" line="52"/>
        <source>&apos;%1&apos; cannot be used as the name of a preset.</source>
        <translation>&apos;%1&apos; はプリセットの名前に使えません。</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsHandler.cpp" line="68"/>
        <source>Failed to save: </source>
        <translation>保存できませんでした: </translation>
    </message>
</context>
<context>
    <name>KelvRawPresetsWidget</name>
    <message>
        <location filename="../ui/KelvRawPresetsWidget.cpp" line="131"/>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsWidget.cpp" line="131"/>
        <source>Please select a preset setting!</source>
        <translation>プリセットを選択してください。</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsWidget.cpp" line="142"/>
        <source>Apply Preset: </source>
        <translation>プリセットを適用: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsWidget.cpp" line="152"/>
        <source>Save current parameters to a preset.</source>
        <translation>現在のパラメーターをプリセットに保存します。</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsWidget.cpp" line="153"/>
        <source>Input or select the name to identify this preset setting</source>
        <translation>このプリセットの名前を入力または選択してください</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsWidget.cpp" line="166"/>
        <source>&apos; is already used, do you want to override it?</source>
        <translation>&apos; は既に使われています。上書きしますか?</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawPresetsWidget.cpp" line="169"/>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>KelvRawToolColorDenoiseWidget</name>
    <message>
        <location filename="../ui/KelvRawToolColorDenoiseWidget.cpp" line="33"/>
        <source>Enable Color Denoising</source>
        <translation>カラー ノイズ除去を有効化</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolColorDenoiseWidget.cpp" line="33"/>
        <source>Disable Color Denoising</source>
        <translation>カラー ノイズ除去を無効化</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolColorDenoiseWidget.cpp" line="61"/>
        <source>Color denoising with radius: </source>
        <translation>カラー ノイズ除去 半径: </translation>
    </message>
</context>
<context>
    <name>KelvRawToolCurves</name>
    <message>
        <location filename="../ui/KelvRawToolCurves.cpp" line="53"/>
        <source>RGB Curves</source>
        <translation>RGB トーンカーブ</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolCurves.cpp" line="54"/>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolCurves.cpp" line="55"/>
        <source>Red</source>
        <translation>レッド</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolCurves.cpp" line="56"/>
        <source>Green</source>
        <translation>グリーン</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolCurves.cpp" line="57"/>
        <source>Blue</source>
        <translation>ブルー</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolHslCurves.cpp" line="6"/>
        <source>HSL Curves</source>
        <translation>HSL トーンカーブ</translation>
    </message>
</context>
<context>
    <name>KelvRawToolCurvesWidgetClass</name>
    <message>
        <location filename="../ui/KelvRawToolCurvesWidget.cpp" line="25"/>
        <source>Select Channel:</source>
        <translation>チャンネルを選択:</translation>
    </message>
</context>
<context>
    <name>KelvRawToolExposureWidget</name>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.cpp" line="145"/>
        <source>Exposure: </source>
        <translation>露光量: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.cpp" line="150"/>
        <source>Gamma: </source>
        <translation>ガンマ: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.cpp" line="155"/>
        <source>Brightness: </source>
        <translation>明るさ: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.cpp" line="160"/>
        <source>Contrast: </source>
        <translation>コントラスト: </translation>
    </message>
</context>
<context>
    <name>KelvRawToolExposureWidgetClass</name>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.ui" line="14"/>
        <source>KelvRawToolExposureWidget</source>
        <translation>KelvRawToolExposureWidget</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.ui" line="35"/>
        <source>Exposure</source>
        <translation>露光量</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.ui" line="80"/>
        <source>Gamma</source>
        <translation>ガンマ</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.ui" line="128"/>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolExposureWidget.ui" line="167"/>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
</context>
<context>
    <name>KelvRawToolHslCurves</name>
    <message>
        <location filename="../ui/KelvRawToolHslCurves.cpp" line="7"/>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolHslCurves.cpp" line="8"/>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolHslCurves.cpp" line="9"/>
        <source>Lightness</source>
        <translation>明度</translation>
    </message>
</context>
<context>
    <name>KelvRawToolHslWidget</name>
    <message>
        <location filename="../ui/KelvRawToolHslWidget.cpp" line="111"/>
        <source>Hue: </source>
        <translation>色相: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolHslWidget.cpp" line="111"/>
        <source>Saturation: </source>
        <translation>彩度: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolHslWidget.cpp" line="111"/>
        <source>Lightness: </source>
        <translation>明度: </translation>
    </message>
</context>
<context>
    <name>KelvRawToolLuminanceDenoiseWidget</name>
    <message>
        <location filename="../ui/KelvRawToolLuminanceDenoiseWidget.cpp" line="39"/>
        <source>Enable Luminance Denoising</source>
        <translation>輝度ノイズ除去を有効化</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolLuminanceDenoiseWidget.cpp" line="39"/>
        <source>Disable Luminance Denoising</source>
        <translation>輝度ノイズ除去を無効化</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolLuminanceDenoiseWidget.cpp" line="74"/>
        <source>Luminance denoising with radius: </source>
        <translation>輝度ノイズ除去 半径: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolLuminanceDenoiseWidget.cpp" line="79"/>
        <source>Luminance denoise with edge: </source>
        <translation>輝度ノイズ除去 エッジ: </translation>
    </message>
</context>
<context>
    <name>KelvRawToolManager</name>
    <message>
        <location filename="../ui/KelvRawToolManager.cpp" line="36"/>
        <source>Exposure</source>
        <translation>露光量</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolManager.cpp" line="39"/>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolManager.cpp" line="42"/>
        <source>Detail</source>
        <translation>ディテール</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolManager.cpp" line="46"/>
        <source>White Balance</source>
        <translation>ホワイトバランス</translation>
    </message>
</context>
<context>
    <name>KelvRawToolUsmWidget</name>
    <message>
        <location filename="../ui/KelvRawToolUsmWidget.cpp" line="44"/>
        <source>Enable USM Sharpenning</source>
        <translation>アンシャープマスクを有効化</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolUsmWidget.cpp" line="44"/>
        <source>Disable USM Sharpenning</source>
        <translation>アンシャープマスクを無効化</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolUsmWidget.cpp" line="83"/>
        <source>USM with radius: </source>
        <translation>アンシャープマスク 半径: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolUsmWidget.cpp" line="88"/>
        <source>USM with amount: </source>
        <translation>アンシャープマスク 量: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolUsmWidget.cpp" line="93"/>
        <source>USM with threshold: </source>
        <translation>アンシャープマスク しきい値: </translation>
    </message>
</context>
<context>
    <name>KelvRawToolWhiteBalanceWidget</name>
    <message>
        <location filename="../ui/KelvRawToolWhiteBalanceWidget.cpp" line="151"/>
        <source>Enable White Balance Adjustment</source>
        <translation>ホワイトバランス調整を有効化</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolWhiteBalanceWidget.cpp" line="151"/>
        <source>Disable White Balance Adjustment</source>
        <translation>ホワイトバランス調整を無効化</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolWhiteBalanceWidget.cpp" line="166"/>
        <source>Temp: </source>
        <translation>色温度: </translation>
    </message>
    <message>
        <location filename="../ui/KelvRawToolWhiteBalanceWidget.cpp" line="171"/>
        <source>Tint: </source>
        <translation>色かぶり補正: </translation>
    </message>
</context>
<context>
    <name>KelvRawUI</name>
    <message>
        <location filename="../ui/KelvRawUI.cpp" line="57"/>
        <source>Kelvari Raw ---- Non-destructive 16-bit adjustment!</source>
        <translation>Kelvari Raw ― 非破壊の 16 ビット調整</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawUI.cpp" line="115"/>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <location filename="../ui/KelvRawUI.cpp" line="117"/>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
</context>
</TS>
