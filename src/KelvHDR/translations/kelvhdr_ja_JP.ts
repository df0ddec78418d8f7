<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>KelvOpenCLDeviceSelection</name>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="23"/>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="25"/>
        <source>Read Only</source>
        <translation>読み取り専用</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="27"/>
        <source>Read and Write</source>
        <translation>読み書き</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="38"/>
        <source>Default</source>
        <translation>既定値</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="44"/>
        <source>Accelerator</source>
        <translation>アクセラレータ</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="80"/>
        <source>OpenCL Device Selection</source>
        <translation>OpenCL デバイスの選択</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="82"/>
        <source>OpenCL Platform:</source>
        <translation>OpenCL プラットフォーム:</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="83"/>
        <source>OpenCL Version:</source>
        <translation>OpenCL バージョン:</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="108"/>
        <source>OpenCL Platform</source>
        <translation>OpenCL プラットフォーム</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="111"/>
        <source>OpenCL Device</source>
        <translation>OpenCL デバイス</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="122"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="132"/>
        <source>OpenCL Device Name</source>
        <translation>デバイス名</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="133"/>
        <source>OpenCL Device Vendor</source>
        <translation>デバイスのベンダー</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="134"/>
        <source>OpenCL Device Driver Version</source>
        <translation>ドライバーのバージョン</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="135"/>
        <source>OpenCL Device Global Cache Type</source>
        <translation>グローバルキャッシュの種類</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="136"/>
        <source>OpenCL Device Cores</source>
        <translation>コンピュートユニット数</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="137"/>
        <source>OpenCL Device Frequency</source>
        <translation>クロック周波数</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="138"/>
        <source>OpenCL Device Local Memory Size</source>
        <translation>ローカルメモリのサイズ</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="139"/>
        <source>OpenCL Device Global Memory Size</source>
        <translation>グローバルメモリのサイズ</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="140"/>
        <source>OpenCL Device Global Cache Size</source>
        <translation>グローバルキャッシュのサイズ</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="141"/>
        <source>OpenCL Device Global Cache Line</source>
        <translation>グローバルキャッシュのライン</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="142"/>
        <source>OpenCL Device Image Support</source>
        <translation>イメージのサポート</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="142"/>
        <source>Support</source>
        <translation>対応</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="142"/>
        <source>No Support</source>
        <translation>非対応</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="143"/>
        <source>OpenCL Device Type</source>
        <translation>デバイスの種類</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="144"/>
        <source>OpenCL Device Extensions</source>
        <translation>拡張機能</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="153"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location filename="../KelvOpenCLDeviceSelection.cpp" line="153"/>
        <source>Value</source>
        <translation>値</translation>
    </message>
</context>
<context>
    <name>KelvToolHDR</name>
    <message>
        <location filename="../KelvToolHDR.cpp" line="35"/>
        <location filename="../KelvToolHDR.cpp" line="90"/>
        <source>Alert</source>
        <translation>注意</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="90"/>
        <source>This document has been modified. Save it?</source>
        <translation>このドキュメントは変更されています。保存しますか?</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="125"/>
        <source>%1 is not a valid image!</source>
        <translation>%1 は有効な画像ではありません!</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="137"/>
        <source>You can only add up to 5 pictures.</source>
        <translation>追加できる画像は 5 枚までです。</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="148"/>
        <source>Pictures shall be in same size.</source>
        <translation>画像は同じサイズである必要があります。</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="220"/>
        <source>HDR merge failed! The merge could not run.</source>
        <translation>HDR 合成に失敗しました。合成を実行できませんでした。</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="221"/>
        <source>HDR merge failed! Pictures shall be in same size.</source>
        <translation>HDR 合成に失敗しました。画像は同じサイズである必要があります。</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="224"/>
        <source>used: %1 ms</source>
        <translation>所要時間: %1 ms</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="227"/>
        <source>The merged picture could not be opened. The current document is kept.</source>
        <translation>合成した画像を開けませんでした。現在のドキュメントはそのまま残ります。</translation>
    </message>
    <message>
        <location filename="../KelvToolHDR.cpp" line="256"/>
        <source>layer</source>
        <translation>レイヤー</translation>
    </message>
</context>
<context>
    <name>KelvToolHDRWidget</name>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="189"/>
        <source>Image files(</source>
        <translation>画像ファイル(</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="197"/>
        <source>Open a image for HDR</source>
        <translation>HDR 用の画像を開く</translation>
    </message>
</context>
<context>
    <name>KelvToolHDRWidgetClass</name>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="110"/>
        <source>Merge to HDR</source>
        <translation>HDR に合成</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="111"/>
        <source>Source Pictures</source>
        <translation>元画像</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="112"/>
        <source>Choose two or more pictures from a set of exposures to
merge and create a High Dynamic Range image.</source>
        <translation>露出の異なる一連の画像から 2 枚以上を選び、
合成してハイダイナミックレンジ画像を作成します。</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="115"/>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="116"/>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="117"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="118"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="119"/>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="120"/>
        <source>Use OpenCL with</source>
        <translation>OpenCL を使用:</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="121"/>
        <source>Changed device</source>
        <translation>デバイスを変更</translation>
    </message>
    <message>
        <location filename="../KelvToolHDRWidget.cpp" line="123"/>
        <source>Attempt to automatically align source images</source>
        <translation>元画像の自動位置合わせを試みる</translation>
    </message>
</context>
</TS>
