<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>KelvToolClip</name>
    <message>
        <source>Double click to apply</source>
        <translation>ダブルクリックで適用</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>No region selected, or the region is too small.</source>
        <translation>範囲が選択されていないか、範囲が小さすぎます。</translation>
    </message>
</context>
<context>
    <name>KelvToolClipWidgetClass</name>
    <message>
        <source>KelvToolClipWidget</source>
        <translation>KelvToolClipWidget</translation>
    </message>
    <message>
        <source>Proportion:</source>
        <translation>縦横比:</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>自由</translation>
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
        <source>Width:</source>
        <translation>幅:</translation>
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
    <message>
        <source>Golden X</source>
        <translation>黄金比 X</translation>
    </message>
    <message>
        <source>Golden Y</source>
        <translation>黄金比 Y</translation>
    </message>
</context>
</TS>
