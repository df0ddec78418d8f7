<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>KelvQuickSelectCut</name>
    <message>
        <source>Marking..</source>
        <translation>マーキング中...</translation>
    </message>
    <message>
        <source>Please mark foreground objects.</source>
        <translation>前景のオブジェクトをマークしてください。</translation>
    </message>
    <message>
        <source>Please mark background regions.</source>
        <translation>背景の領域をマークしてください。</translation>
    </message>
    <message>
        <source>Mark done</source>
        <translation>マーキング完了</translation>
    </message>
</context>
<context>
    <name>KelvQuickSelectMatting</name>
    <message>
        <source>Alpha Extracting ..</source>
        <translation>アルファを抽出しています...</translation>
    </message>
    <message>
        <source>Alpha Extract done ..</source>
        <translation>アルファの抽出完了</translation>
    </message>
</context>
<context>
    <name>KelvQuickSelectRegions</name>
    <message>
        <source>Initializing ..</source>
        <translation>初期化しています...</translation>
    </message>
    <message>
        <source>Initialize done.</source>
        <translation>初期化完了。</translation>
    </message>
</context>
<context>
    <name>KelvToolLassoPolygon</name>
    <message>
        <source>Alt+Z to delete/recover latest point, double click to close the path</source>
        <translation>Alt+Z で最後の点を削除/復元、ダブルクリックでパスを閉じます</translation>
    </message>
</context>
<context>
    <name>KelvToolLassoPolygonWidgetClass</name>
    <message>
        <source>Polygon Lasso Window</source>
        <translation>多角形選択ウィンドウ</translation>
    </message>
    <message>
        <source>Control Points:</source>
        <translation>コントロールポイント:</translation>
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
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>KelvToolMagicSelectWidgetClass</name>
    <message>
        <source>KelvToolMagicSelectWidget</source>
        <translation>KelvToolMagicSelectWidget</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>しきい値:</translation>
    </message>
    <message>
        <source>32</source>
        <translation>32</translation>
    </message>
</context>
<context>
    <name>KelvToolQuickSelect</name>
    <message>
        <source>This tool is to make quick selection</source>
        <translation>すばやく選択範囲を作成するツールです</translation>
    </message>
    <message>
        <source>The background cannot be deleted from a layer of this pixel format; the layer was left unchanged.</source>
        <translation>このピクセル形式のレイヤーからは背景を削除できません。レイヤーは変更されていません。</translation>
    </message>
</context>
<context>
    <name>KelvToolQuickSelectWidget</name>
    <message>
        <source>Extract Tool</source>
        <translation>抽出ツール</translation>
    </message>
    <message>
        <source>Step1:Mark Fore/Background</source>
        <translation>ステップ 1: 前景/背景をマーク</translation>
    </message>
    <message>
        <source>Mark Foreground</source>
        <translation>前景をマーク</translation>
    </message>
    <message>
        <source>Mark Background</source>
        <translation>背景をマーク</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Step2:Modify Boundary</source>
        <translation>ステップ 2: 境界を修正</translation>
    </message>
    <message>
        <source>Mark Boundary</source>
        <translation>境界をマーク</translation>
    </message>
    <message>
        <source>Clear Marks</source>
        <translation>マークをクリア</translation>
    </message>
    <message>
        <source>Alpha Extract</source>
        <translation>アルファを抽出</translation>
    </message>
    <message>
        <source>Pen settings</source>
        <translation>ペンの設定</translation>
    </message>
    <message>
        <source>Mark Radius: </source>
        <translation>マークの半径: </translation>
    </message>
    <message>
        <source>Sensitivity: </source>
        <translation>感度: </translation>
    </message>
    <message>
        <source>View Settings</source>
        <translation>表示の設定</translation>
    </message>
    <message>
        <source>Show User Marks</source>
        <translation>ユーザーのマークを表示</translation>
    </message>
    <message>
        <source>View Image</source>
        <translation>画像を表示</translation>
    </message>
    <message>
        <source>View Matte</source>
        <translation>マットを表示</translation>
    </message>
    <message>
        <source>View Alpha</source>
        <translation>アルファを表示</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Doing ...</source>
        <translation>処理しています...</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>初期化しています...</translation>
    </message>
</context>
<context>
    <name>KelvToolRectangularMarqueeWidgetClass</name>
    <message>
        <source>KelvToolRectangularMarqueeWidget</source>
        <translation>KelvToolRectangularMarqueeWidget</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>W:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>高さ:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KelvToolSelectionColorRangeWidgetClass</name>
    <message>
        <source>Color Range</source>
        <translation>色域指定</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>色の選択</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>選択:</translation>
    </message>
    <message>
        <source>Color Picker</source>
        <translation>スポイト</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>モード:</translation>
    </message>
    <message>
        <source>Tolerance:</source>
        <translation>許容値:</translation>
    </message>
    <message>
        <source>Quick View:</source>
        <translation>プレビュー:</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>選択範囲</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>KelvToolSelectionWidgetClass</name>
    <message>
        <source>KelvToolSelectionWidget</source>
        <translation>KelvToolSelectionWidget</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>selection</source>
        <translation>selection</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Substract</source>
        <translation>除外</translation>
    </message>
    <message>
        <source>Intersect</source>
        <translation>交差</translation>
    </message>
    <message>
        <source>Feather:</source>
        <translation>ぼかし:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
</context>
</TS>
