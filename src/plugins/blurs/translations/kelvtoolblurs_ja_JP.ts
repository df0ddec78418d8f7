<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>KelvToolDiffuse</name>
    <message>
        <source>Diffuse style</source>
        <translation>拡散</translation>
    </message>
</context>
<context>
    <name>KelvToolDiffuseWidgetClass</name>
    <message>
        <source>Diffuse Settings</source>
        <translation>拡散の設定</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>暗く</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>明るく</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>KelvToolEmboss</name>
    <message>
        <source>Emboss style</source>
        <translation>エンボス</translation>
    </message>
</context>
<context>
    <name>KelvToolEmbossWidgetClass</name>
    <message>
        <source>Emboss Settings</source>
        <translation>エンボスの設定</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>amount</source>
        <translation>量</translation>
    </message>
    <message>
        <source>distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>KelvToolMosaic</name>
    <message>
        <source>Mosaic style</source>
        <translation>モザイク</translation>
    </message>
</context>
<context>
    <name>KelvToolMosaicWidgetClass</name>
    <message>
        <source>Mosaic Settings</source>
        <translation>モザイクの設定</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>KelvToolMotionBlur</name>
    <message>
        <source>MotionBlur style</source>
        <translation>モーションブラー</translation>
    </message>
</context>
<context>
    <name>KelvToolMotionBlurWidgetClass</name>
    <message>
        <source>Motion Blur Settings</source>
        <translation>モーションブラーの設定</translation>
    </message>
    <message>
        <source>angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>半径</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>KelvToolSobel</name>
    <message>
        <source>Detect edge</source>
        <translation>エッジ検出</translation>
    </message>
</context>
<context>
    <name>KelvToolStainedGlass</name>
    <message>
        <source>Stained Glass style</source>
        <translation>ステンドグラス</translation>
    </message>
</context>
<context>
    <name>KelvToolStainedGlassWidgetClass</name>
    <message>
        <source>Stained Glass Settings</source>
        <translation>ステンドグラスの設定</translation>
    </message>
    <message>
        <source>Unit Size</source>
        <translation>セルの大きさ</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Border Thickness</source>
        <translation>境界線の太さ</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>境界線の色</translation>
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
    <name>KelvToolPictureFrame</name>
    <message>
        <source>Classical Picture Frame style</source>
        <translation>クラシック額縁</translation>
    </message>
</context>
<context>
    <name>KelvToolPictureFrameWidgetClass</name>
    <message>
        <source>Classical Picture Frame Settings</source>
        <translation>クラシック額縁の設定</translation>
    </message>
</context>
<context>
    <name>KelvToolRadialBlur</name>
    <message>
        <source>Zoom blur/Spin blur style, drag the graph in the box to move the blur center</source>
        <translation>ズーム／回転ぼかし。ボックス内の図をドラッグしてぼかしの中心を移動します</translation>
    </message>
</context>
<context>
    <name>KelvToolRadialBlurWidgetClass</name>
    <message>
        <source>Radial Blur Settings</source>
        <translation>放射状ぼかしの設定</translation>
    </message>
</context>
<context>
    <name>KelvToolSurfaceBlur</name>
    <message>
        <source>Surface Blur</source>
        <translation>表面ぼかし</translation>
    </message>
</context>
<context>
    <name>KelvToolSurfaceBlurWidgetClass</name>
    <message>
        <source>Surface Blur Settings</source>
        <translation>表面ぼかしの設定</translation>
    </message>
</context>
<context>
    <name>KelvToolTexturePictureFrame</name>
    <message>
        <source>Textured Picture Frame</source>
        <translation>テクスチャ額縁</translation>
    </message>
</context>
<context>
    <name>KelvToolTexturePictureFrameWidget</name>
    <message>
        <source>Textured Picture Frame</source>
        <translation>テクスチャ額縁</translation>
    </message>
</context>
</TS>
