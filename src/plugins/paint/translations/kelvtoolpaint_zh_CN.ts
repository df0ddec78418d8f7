<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KelvBrushPainter</name>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>溶解</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>柔光</translation>
    </message>
</context>
<context>
    <name>KelvToolPaintBase</name>
    <message>
        <source>Shift + Wheel to change brush radius.</source>
        <translation>Shift + 滚轮可更改画笔半径。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>This tool doesn&apos;t support text layer, please choose an image layer on the layer manager.</source>
        <translation>此工具不支持文字图层，请在图层管理器中选择图像图层。</translation>
    </message>
</context>
<context>
    <name>KelvBrushPicker</name>
    <message>
        <source>Brush:</source>
        <translation>画笔:</translation>
    </message>
</context>
<context>
    <name>KelvBrushSelectorClass</name>
    <message>
        <source>Hardness:</source>
        <translation>硬度:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>KelvToolBrushWidgetClass</name>
    <message>
        <source>Mode:</source>
        <translation>模式:</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>不透明度:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>直径:</translation>
    </message>
</context>
</TS>
