<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>KelvToolLens</name>
    <message>
        <source>Lens distortion adjustment</source>
        <translation>鏡頭畸變校正</translation>
    </message>
</context>
<context>
    <name>KelvToolLensWidgetClass</name>
    <message>
        <source>Lens Settings</source>
        <translation>鏡頭設定</translation>
    </message>
    <message>
        <source>Remove Distortion</source>
        <translation>移除扭曲</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvToolOffset</name>
    <message>
        <source>Add an Offset to the image</source>
        <translation>對影像加入位移</translation>
    </message>
</context>
<context>
    <name>KelvToolOffsetWidgetClass</name>
    <message>
        <source>Offset Settings</source>
        <translation>位移設定</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Wrap</source>
        <translation>折回</translation>
    </message>
    <message>
        <source>Clamp</source>
        <translation>重複邊緣</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvToolPToR</name>
    <message>
        <source>polar coordinate system to rectangular coordinate system</source>
        <translation>極座標轉直角座標</translation>
    </message>
</context>
<context>
    <name>KelvToolPerspective</name>
    <message>
        <source>Perspective distortion adjustment</source>
        <translation>透視畸變調整</translation>
    </message>
</context>
<context>
    <name>KelvToolPerspectiveWidgetClass</name>
    <message>
        <source>Perspective Settings</source>
        <translation>透視設定</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Vertical Perspective</source>
        <translation>垂直透視</translation>
    </message>
    <message>
        <source>Horizontal Perspective</source>
        <translation>水平透視</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>KelvToolPinch</name>
    <message>
        <source>Pinch distortion</source>
        <translation>擠壓變形</translation>
    </message>
</context>
<context>
    <name>KelvToolPinchWidgetClass</name>
    <message>
        <source>Pinch Settings</source>
        <translation>擠壓設定</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>數量</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
