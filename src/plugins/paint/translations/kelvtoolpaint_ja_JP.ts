<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>KelvBrushPainter</name>
    <message>
        <source>Normal</source>
        <translation>通常</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>ディザ合成</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>ソフトライト</translation>
    </message>
</context>
<context>
    <name>KelvToolPaintBase</name>
    <message>
        <source>Shift + Wheel to change brush radius.</source>
        <translation>Shift + ホイールでブラシの半径を変更します。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>This tool doesn&apos;t support text layer, please choose an image layer on the layer manager.</source>
        <translation>このツールはテキストレイヤーに対応していません。レイヤーマネージャーで画像レイヤーを選択してください。</translation>
    </message>
</context>
</TS>
