<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>KelvToolClip</name>
    <message>
        <source>Double click to apply</source>
        <translation>按兩下以套用</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>錯誤</translation>
    </message>
    <message>
        <source>No region selected, or the region is too small.</source>
        <translation>未選取區域，或區域太小。</translation>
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
        <translation>比例:</translation>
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
        <translation>寬度：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Golden X</source>
        <translation>黃金分割 X</translation>
    </message>
    <message>
        <source>Golden Y</source>
        <translation>黃金分割 Y</translation>
    </message>
</context>
</TS>
