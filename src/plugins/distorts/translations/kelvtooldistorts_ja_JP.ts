<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>KelvToolLens</name>
    <message>
        <source>Lens distortion adjustment</source>
        <translation>レンズのゆがみ補正</translation>
    </message>
</context>
<context>
    <name>KelvToolLensWidgetClass</name>
    <message>
        <source>Lens Settings</source>
        <translation>レンズの設定</translation>
    </message>
    <message>
        <source>Remove Distortion</source>
        <translation>ゆがみを除去</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>スケール</translation>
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
    <name>KelvToolOffset</name>
    <message>
        <source>Add an Offset to the image</source>
        <translation>画像をずらす</translation>
    </message>
</context>
<context>
    <name>KelvToolOffsetWidgetClass</name>
    <message>
        <source>Offset Settings</source>
        <translation>オフセットの設定</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平方向</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直方向</translation>
    </message>
    <message>
        <source>Wrap</source>
        <translation>折り返す</translation>
    </message>
    <message>
        <source>Clamp</source>
        <translation>端のピクセルを繰り返す</translation>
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
    <name>KelvToolPToR</name>
    <message>
        <source>polar coordinate system to rectangular coordinate system</source>
        <translation>極座標から直交座標へ</translation>
    </message>
</context>
<context>
    <name>KelvToolPerspective</name>
    <message>
        <source>Perspective distortion adjustment</source>
        <translation>遠近法のゆがみ補正</translation>
    </message>
</context>
<context>
    <name>KelvToolPerspectiveWidgetClass</name>
    <message>
        <source>Perspective Settings</source>
        <translation>遠近法の設定</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>スケール</translation>
    </message>
    <message>
        <source>Vertical Perspective</source>
        <translation>垂直方向の遠近法</translation>
    </message>
    <message>
        <source>Horizontal Perspective</source>
        <translation>水平方向の遠近法</translation>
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
    <name>KelvToolPinch</name>
    <message>
        <source>Pinch distortion</source>
        <translation>つまむ</translation>
    </message>
</context>
<context>
    <name>KelvToolPinchWidgetClass</name>
    <message>
        <source>Pinch Settings</source>
        <translation>つまむの設定</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>量</translation>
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
    <name>KelvToolRToP</name>
    <message>
        <source>rectangular coordinate system to polar coordinate system</source>
        <translation>直交座標から極座標へ</translation>
    </message>
</context>
<context>
    <name>KelvToolRipple</name>
    <message>
        <source>Ripple distortion</source>
        <translation>波紋のゆがみ</translation>
    </message>
</context>
<context>
    <name>KelvToolRippleWidgetClass</name>
    <message>
        <source>Ripple Settings</source>
        <translation>波紋の設定</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>振幅</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>オフセット</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Refraction</source>
        <translation>屈折</translation>
    </message>
    <message>
        <source>Decay</source>
        <translation>減衰</translation>
    </message>
    <message>
        <source>Light System</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Angle XY</source>
        <translation>角度 XY</translation>
    </message>
    <message>
        <source>Angle Z</source>
        <translation>角度 Z</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>輝度</translation>
    </message>
    <message>
        <source>Ripple center</source>
        <translation>波紋の中心</translation>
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
    <name>KelvToolSpherize</name>
    <message>
        <source>Spherize distortion</source>
        <translation>球面のゆがみ</translation>
    </message>
</context>
<context>
    <name>KelvToolSpherizeWidgetClass</name>
    <message>
        <source>Spherize Settings</source>
        <translation>球面の設定</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>量</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Horizontal only</source>
        <translation>水平方向のみ</translation>
    </message>
    <message>
        <source>Vertical only</source>
        <translation>垂直方向のみ</translation>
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
    <name>KelvToolTwirl</name>
    <message>
        <source>Twirl distortion</source>
        <translation>渦巻きのゆがみ</translation>
    </message>
</context>
<context>
    <name>KelvToolTwirlWidget</name>
    <message>
        <source>dg</source>
        <translation>°</translation>
    </message>
</context>
<context>
    <name>KelvToolTwirlWidgetClass</name>
    <message>
        <source>Twirl Settings</source>
        <translation>渦巻きの設定</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>角度:</translation>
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
    <name>KelvToolWave</name>
    <message>
        <source>Wave distortion</source>
        <translation>波形のゆがみ</translation>
    </message>
</context>
<context>
    <name>KelvToolWaveWidgetClass</name>
    <message>
        <source>Wave Settings</source>
        <translation>波形の設定</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>振幅</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>オフセット</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Refraction</source>
        <translation>屈折</translation>
    </message>
    <message>
        <source>Light System</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Angle XY</source>
        <translation>角度 XY</translation>
    </message>
    <message>
        <source>Angle Z</source>
        <translation>角度 Z</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>輝度</translation>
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
    <name>KelvToolGlass</name>
    <message>
        <source>Glass distortion style</source>
        <translation>ガラスのゆがみ</translation>
    </message>
</context>
<context>
    <name>KelvToolGlassWidget</name>
    <message>
        <source>Frosted</source>
        <translation>すりガラス</translation>
    </message>
    <message>
        <source>Squares</source>
        <translation>四角形</translation>
    </message>
    <message>
        <source>Circles</source>
        <translation>円</translation>
    </message>
</context>
<context>
    <name>KelvToolGlassWidgetClass</name>
    <message>
        <source>Glass Settings</source>
        <translation>ガラスの設定</translation>
    </message>
    <message>
        <source>Surface Shape</source>
        <translation>表面の形</translation>
    </message>
    <message>
        <source>Roughness</source>
        <translation>粗さ</translation>
    </message>
    <message>
        <source>Refraction</source>
        <translation>屈折</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>拡大・縮小</translation>
    </message>
    <message>
        <source>Light System</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Angle XY</source>
        <translation>角度 XY</translation>
    </message>
    <message>
        <source>Angle Z</source>
        <translation>角度 Z</translation>
    </message>
    <message>
        <source>Luminance</source>
        <translation>輝度</translation>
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
</TS>
