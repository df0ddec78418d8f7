<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>KelvToolDiffuse</name>
    <message>
        <source>Diffuse style</source>
        <translation>擴散</translation>
    </message>
</context>
<context>
    <name>KelvToolDiffuseWidgetClass</name>
    <message>
        <source>Diffuse Settings</source>
        <translation>擴散設定</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>變暗</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>變亮</translation>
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
    <name>KelvToolEmboss</name>
    <message>
        <source>Emboss style</source>
        <translation>浮雕效果</translation>
    </message>
</context>
<context>
    <name>KelvToolEmbossWidgetClass</name>
    <message>
        <source>Emboss Settings</source>
        <translation>浮雕效果設定</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>amount</source>
        <translation>數量</translation>
    </message>
    <message>
        <source>distance</source>
        <translation>距離</translation>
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
    <name>KelvToolMosaic</name>
    <message>
        <source>Mosaic style</source>
        <translation>馬賽克</translation>
    </message>
</context>
<context>
    <name>KelvToolMosaicWidgetClass</name>
    <message>
        <source>Mosaic Settings</source>
        <translation>馬賽克設定</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半徑</translation>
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
    <name>KelvToolMotionBlur</name>
    <message>
        <source>MotionBlur style</source>
        <translation>動態模糊</translation>
    </message>
</context>
<context>
    <name>KelvToolMotionBlurWidgetClass</name>
    <message>
        <source>Motion Blur Settings</source>
        <translation>動態模糊設定</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半徑</translation>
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
    <name>KelvToolSobel</name>
    <message>
        <source>Detect edge</source>
        <translation>邊緣偵測</translation>
    </message>
</context>
<context>
    <name>KelvToolStainedGlass</name>
    <message>
        <source>Stained Glass style</source>
        <translation>彩色玻璃</translation>
    </message>
</context>
<context>
    <name>KelvToolStainedGlassWidgetClass</name>
    <message>
        <source>Stained Glass Settings</source>
        <translation>彩色玻璃設定</translation>
    </message>
    <message>
        <source>Unit Size</source>
        <translation>單元格大小</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Border Thickness</source>
        <translation>邊框粗細</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>邊框顏色</translation>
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
    <name>KelvToolPictureFrame</name>
    <message>
        <source>Classical Picture Frame style</source>
        <translation>經典相框</translation>
    </message>
</context>
<context>
    <name>KelvToolPictureFrameWidgetClass</name>
    <message>
        <source>Classical Picture Frame Settings</source>
        <translation>經典相框設定</translation>
    </message>
</context>
<context>
    <name>KelvToolRadialBlur</name>
    <message>
        <source>Zoom blur/Spin blur style, drag the graph in the box to move the blur center</source>
        <translation>縮放模糊/旋轉模糊，拖曳框中的圖形可移動模糊中心</translation>
    </message>
</context>
<context>
    <name>KelvToolRadialBlurWidgetClass</name>
    <message>
        <source>Radial Blur Settings</source>
        <translation>放射狀模糊設定</translation>
    </message>
</context>
<context>
    <name>KelvToolSurfaceBlur</name>
    <message>
        <source>Surface Blur</source>
        <translation>表面模糊</translation>
    </message>
</context>
<context>
    <name>KelvToolSurfaceBlurWidgetClass</name>
    <message>
        <source>Surface Blur Settings</source>
        <translation>表面模糊設定</translation>
    </message>
</context>
<context>
    <name>KelvToolTexturePictureFrame</name>
    <message>
        <source>Textured Picture Frame</source>
        <translation>紋理相框</translation>
    </message>
</context>
<context>
    <name>KelvToolTexturePictureFrameWidget</name>
    <message>
        <source>Textured Picture Frame</source>
        <translation>紋理相框</translation>
    </message>
</context>
</TS>
