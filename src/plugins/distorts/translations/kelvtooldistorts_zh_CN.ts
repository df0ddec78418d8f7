<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KelvToolLens</name>
    <message>
        <source>Lens distortion adjustment</source>
        <translation>镜头畸变校正</translation>
    </message>
</context>
<context>
    <name>KelvToolLensWidgetClass</name>
    <message>
        <source>Lens Settings</source>
        <translation>镜头设置</translation>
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
        <translation>缩放</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>对图像添加位移</translation>
    </message>
</context>
<context>
    <name>KelvToolOffsetWidgetClass</name>
    <message>
        <source>Offset Settings</source>
        <translation>位移设置</translation>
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
        <translation>重复边缘</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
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
        <translation>极坐标转直角坐标</translation>
    </message>
</context>
<context>
    <name>KelvToolPerspective</name>
    <message>
        <source>Perspective distortion adjustment</source>
        <translation>透视畸变调整</translation>
    </message>
</context>
<context>
    <name>KelvToolPerspectiveWidgetClass</name>
    <message>
        <source>Perspective Settings</source>
        <translation>透视设置</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Vertical Perspective</source>
        <translation>垂直透视</translation>
    </message>
    <message>
        <source>Horizontal Perspective</source>
        <translation>水平透视</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>挤压变形</translation>
    </message>
</context>
<context>
    <name>KelvToolPinchWidgetClass</name>
    <message>
        <source>Pinch Settings</source>
        <translation>挤压设置</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
